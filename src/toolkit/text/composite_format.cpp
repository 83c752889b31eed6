/*
 * Expands a composite format in one left-to-right pass: literal characters are copied, doubled
 * braces collapse to one, and ParseItem reads each placeholder, whose argument renders itself and
 * is then padded. The small readers share a cursor passed by reference and move it past what they
 * consume. The first failure abandons the partial output and returns the format unchanged.
 */
#include "toolkit/text/composite_format.h"

#include <charconv>

namespace toolkit {
namespace {

constexpr int kMaxAlignment = 100000;

struct FormatItem {
  std::size_t index = 0;
  int alignment = 0;
  std::string_view specifier;
  std::size_t end = 0;  // just past the closing brace
};

void SkipSpaces(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == ' ') {
    ++at;
  }
}

// The digit test refuses a sign, which from_chars would accept as a minus for an int. A number too
// large for T also fails, though the cursor has then moved past its digits.
template <class T>
bool ReadNumber(std::string_view text, std::size_t& at, T& value) {
  if (at >= text.size() || text[at] < '0' || text[at] > '9') {
    return false;
  }
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  at = static_cast<std::size_t>(end - text.data());
  return error == std::errc{};
}

bool ReadAlignment(std::string_view text, std::size_t& at, int& alignment) {
  SkipSpaces(text, at);
  const bool left = at < text.size() && text[at] == '-';
  at += left ? 1 : 0;
  if (!ReadNumber(text, at, alignment) || alignment > kMaxAlignment) {
    return false;
  }
  alignment = left ? -alignment : alignment;
  SkipSpaces(text, at);
  return true;
}

// Reads "index[,alignment][:specifier]}" that follows an opening brace at `at`.
std::optional<FormatItem> ParseItem(std::string_view text, std::size_t at) {
  FormatItem item;
  if (!ReadNumber(text, at, item.index)) {
    return std::nullopt;
  }
  SkipSpaces(text, at);
  // The increment steps over the comma before the alignment is read, so "{0,-5}" gives -5.
  if (at < text.size() && text[at] == ',' && !ReadAlignment(text, ++at, item.alignment)) {
    return std::nullopt;
  }
  if (at < text.size() && text[at] == ':') {
    // A specifier runs to the next brace and cannot contain one: "{0:D{2}" is refused.
    const auto close = text.find_first_of("{}", ++at);
    if (close == std::string_view::npos || text[close] == '{') {
      return std::nullopt;
    }
    item.specifier = text.substr(at, close - at);
    at = close;
  }
  if (at >= text.size() || text[at] != '}') {
    return std::nullopt;
  }
  item.end = at + 1;
  return item;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" takes one
// column of padding, not two.
std::size_t CodePoints(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    count += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
  }
  return count;
}

// For "42", alignment 5 puts three spaces before it and -5 puts them after; longer text is never
// cut.
void AppendAligned(std::string& out, const std::string& text, int alignment) {
  const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
  const auto length = CodePoints(text);
  const std::string padding(length < width ? width - length : 0, ' ');
  out += alignment < 0 ? text + padding : padding + text;
}

}  // namespace

std::string Format(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t at = 0; at < format.size();) {
    const char c = format[at];
    // Doubling is tested before placeholders, so "{{0}}" yields "{0}" without touching an
    // argument.
    const bool doubled = at + 1 < format.size() && format[at + 1] == c;
    if ((c == '{' || c == '}') && doubled) {
      out += c;
      at += 2;
    } else if (c == '{') {
      const auto item = ParseItem(format, at + 1);
      const auto text = item && item->index < args.size() ? args[item->index].Render(item->specifier) : std::nullopt;
      if (!text) {
        return std::string(format);
      }
      AppendAligned(out, *text, item->alignment);
      at = item->end;
    } else if (c == '}') {
      return std::string(format);
    } else {
      out += c;
      ++at;
    }
  }
  return out;
}

}  // namespace toolkit
