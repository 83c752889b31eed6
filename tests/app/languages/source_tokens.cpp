/*
 * Splits C++ source text into identifiers, strings and punctuation in one pass from front to back.
 * The loop hands the current character to a reader or skipper, which moves the shared position
 * past what it takes; the position moves in one function only, so that the line count stays in
 * step with it. Strings go through a joining step before they reach the list. The bracket search
 * works on the finished tokens, so brackets inside strings do not count.
 */
#include "source_tokens.h"

#include <cctype>

namespace testing_support {

namespace {

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Good for one run, since the tokens are moved out at the end. The source is only viewed and must
// outlive the tokenizer, while the tokens own their text.
class Tokenizer {
 public:
  explicit Tokenizer(std::string_view source) : _source(source) {}

  std::vector<SourceToken> Run() {
    while (_at < _source.size()) Step();
    return std::move(_tokens);
  }

 private:
  // Past the end this gives a null character, so callers can look ahead without a bounds check.
  char Peek(std::size_t ahead = 0) const { return _at + ahead < _source.size() ? _source[_at + ahead] : '\0'; }

  void Advance(std::size_t count = 1) {
    for (std::size_t i = 0; i < count && _at < _source.size(); ++i) {
      if (_source[_at] == '\n') ++_line;
      ++_at;
    }
  }

  void SkipUntil(std::string_view end) {
    while (_at < _source.size() && _source.substr(_at, end.size()) != end) Advance();
    Advance(end.size());
  }

  void Step() {
    const char c = Peek();
    if (c == '\n') {
      Advance();
      _lineStart = true;
      return;
    }
    // Leading blanks leave _lineStart as it is, so an indented # still opens a directive.
    if (std::isspace(static_cast<unsigned char>(c)) != 0) return Advance();
    if (_lineStart && c == '#') return SkipDirective();
    _lineStart = false;
    if (c == '/' && Peek(1) == '/') return SkipUntil("\n");
    if (c == '/' && Peek(1) == '*') return SkipUntil("*/");
    if (c == '"') return ReadString();
    if (c == '\'') return SkipCharacter();
    if (IsIdentifierChar(c)) return ReadIdentifier();
    const std::string_view two = _source.substr(_at, 2);
    // Only these two pairs stay whole; >> comes out as two tokens.
    if (two == "::" || two == "->") {
      Push(SourceToken::Kind::Punctuation, std::string(two));
      return Advance(2);
    }
    Push(SourceToken::Kind::Punctuation, std::string(1, c));
    Advance();
  }

  // Continued lines belong to the directive too.
  void SkipDirective() {
    while (_at < _source.size() && !(Peek() == '\n' && _source[_at - 1] != '\\')) Advance();
  }

  // A backslash takes the next character with it, so '\'' does not end early, and the quote in '"'
  // does not open a string.
  void SkipCharacter() {
    Advance();
    while (_at < _source.size() && Peek() != '\'') Advance(Peek() == '\\' ? 2 : 1);
    Advance();
  }

  void ReadIdentifier() {
    std::size_t end = _at;
    while (end < _source.size() && IsIdentifierChar(_source[end])) ++end;
    std::string word(_source.substr(_at, end - _at));
    Advance(end - _at);
    if (Peek() == '"' && (word == "R" || word == "u8R")) return ReadRawString();
    // The prefix is dropped without a token, and the next step reads the string. A token here
    // would keep that string from joining a literal before it.
    if (Peek() == '"' && (word == "u8" || word == "L" || word == "u" || word == "U")) return;
    Push(SourceToken::Kind::Identifier, std::move(word));
  }

  void ReadRawString() {
    Advance();
    std::string delimiter;
    while (_at < _source.size() && Peek() != '(') {
      delimiter += Peek();
      Advance();
    }
    Advance();
    // For R"x(a)b)x" the end is )x", so the bracket after a is still text. When no end is found,
    // the rest of the source becomes the text.
    const std::string end = ")" + delimiter + "\"";
    const std::size_t close = _source.find(end, _at);
    const std::size_t stop = close == std::string_view::npos ? _source.size() : close;
    PushString(std::string(_source.substr(_at, stop - _at)));
    Advance(stop - _at + end.size());
  }

  void ReadString() {
    Advance();
    std::string text;
    while (_at < _source.size() && Peek() != '"') {
      if (Peek() == '\\') {
        text += Unescaped(Peek(1));
        Advance(2);
      } else {
        text += Peek();
        Advance();
      }
    }
    Advance();
    PushString(std::move(text));
  }

  static char Unescaped(char c) { return c == 'n' ? '\n' : c == 't' ? '\t' : c; }

  // Adjacent literals are one string, as the compiler joins them.
  void PushString(std::string text) {
    if (!_tokens.empty() && _tokens.back().kind == SourceToken::Kind::String) {
      // The joined token keeps the line of its first part.
      _tokens.back().text += text;
      return;
    }
    Push(SourceToken::Kind::String, std::move(text));
  }

  void Push(SourceToken::Kind kind, std::string text) { _tokens.push_back({kind, std::move(text), _line}); }

  std::string_view _source;
  std::size_t _at = 0;
  int _line = 1;
  bool _lineStart = true;
  std::vector<SourceToken> _tokens;
};

}  // namespace

std::vector<SourceToken> TokenizeSource(std::string_view source) { return Tokenizer(source).Run(); }

// Counts only brackets of the kind at `open`, which must be a valid index: in ( [ ( ) ] ) from
// index 0 the depth goes 1, 2, 1, 0 and the result is 5.
std::size_t MatchingBracket(const std::vector<SourceToken>& tokens, std::size_t open) {
  const std::string_view opening = tokens[open].text;
  const std::string_view closing = opening == "(" ? ")" : opening == "{" ? "}" : "]";
  int depth = 0;
  for (std::size_t i = open; i < tokens.size(); ++i) {
    if (tokens[i].Is(opening)) ++depth;
    if (tokens[i].Is(closing) && --depth == 0) return i;
  }
  return tokens.size();
}

}  // namespace testing_support
