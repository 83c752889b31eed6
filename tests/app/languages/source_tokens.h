#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// One token of a C++ source: comments, preprocessor lines and character literals are dropped, a
// string literal keeps its unescaped text.
struct SourceToken {
  enum class Kind { Identifier, String, Punctuation };
  Kind kind;
  std::string text;
  int line;

  bool Is(std::string_view punctuation) const { return kind == Kind::Punctuation && text == punctuation; }
};

std::vector<SourceToken> TokenizeSource(std::string_view source);

// The index of the bracket that closes the one at `open`, or the token count when none does.
std::size_t MatchingBracket(const std::vector<SourceToken>& tokens, std::size_t open);

}  // namespace testing_support
