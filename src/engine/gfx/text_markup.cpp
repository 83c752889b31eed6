/*
 * Turns text from outside into something Pango can lay out: first valid UTF-8, then optionally
 * markup. The markup is built in one left-to-right pass with a stack of open tags. At each '<' the
 * pass tries a closing tag, then an opening one, and escapes the character if neither fits.
 * Closing tags are written from the stack, so the result is balanced whatever the input.
 */
#include "engine/gfx/text_markup.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/gfx/color.h"

namespace engine::gfx {

namespace {

constexpr int kLargestRichSize = 400;

enum class Tag { Bold, Color, Size };

struct OpenTag {
  Tag tag;
  std::string markup;  // the Pango tag that opens it
  std::size_t length;  // of the source tag
};

// Working byte by byte is enough: every byte of a multi-byte UTF-8 character is 0x80 or above and
// falls to the default case.
void AppendEscaped(std::string& out, char c) {
  switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    default:
      out += c;
  }
}

// Expects `rest` to start with '<', which is skipped unchecked.
std::optional<OpenTag> ParseOpening(std::string_view rest, float sizeScale) {
  const std::size_t close = rest.find('>');
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view inner = rest.substr(1, close - 1);
  const std::size_t length = close + 1;
  if (inner == "b") return OpenTag{Tag::Bold, "<b>", length};
  if (inner.starts_with("color=")) {
    const std::string_view hex = inner.substr(6);
    if (hex.size() != 7 || !Color::FromHex(hex)) return std::nullopt;
    return OpenTag{Tag::Color, "<span foreground=\"" + std::string(hex) + "\">", length};
  }
  if (inner.starts_with("size=")) {
    const std::string_view digits = inner.substr(5);
    int pixels = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pixels);
    // from_chars stops at the first non-digit, so the end check turns down "12px"; a number too
    // large for int comes back as an error.
    if (error != std::errc{} || end != digits.data() + digits.size() || pixels < 1 || pixels > kLargestRichSize) {
      return std::nullopt;
    }
    // At scale 0.75, size 40 becomes 30px; size 1 at scale 0.3 would round to 0 and is raised to
    // 1.
    const long scaled = std::max(1L, std::lround(pixels * sizeScale));
    return OpenTag{Tag::Size, "<span font=\"" + std::to_string(scaled) + "px\">", length};
  }
  return std::nullopt;
}

std::optional<Tag> ParseClosing(std::string_view rest) {
  if (rest.starts_with("</b>")) return Tag::Bold;
  if (rest.starts_with("</color>")) return Tag::Color;
  if (rest.starts_with("</size>")) return Tag::Size;
  return std::nullopt;
}

std::size_t ClosingLength(Tag tag) {
  switch (tag) {
    case Tag::Bold:
      return 4;
    case Tag::Color:
      return 8;
    case Tag::Size:
      return 7;
  }
  return 0;
}

const char* PangoClosing(Tag tag) { return tag == Tag::Bold ? "</b>" : "</span>"; }

}  // namespace

std::string MakeValidUtf8(std::string_view text) {
  if (text.empty()) return {};
  // Given a length, glib counts a NUL byte as invalid too, so the result holds none.
  gchar* valid = g_utf8_make_valid(text.data(), std::ssize(text));
  std::string result(valid);
  g_free(valid);
  return result;
}

std::string RichTextToMarkup(std::string_view text, float sizeScale) {
  std::string out;
  std::vector<Tag> open;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::string_view rest = text.substr(i);
    if (rest.front() == '<') {
      // Only the innermost open tag can close. In "<b><size=20>x</b>" the "</b>" meets Size on the
      // stack, so it shows as text, and both tags are closed after the loop.
      if (const auto closing = ParseClosing(rest); closing && !open.empty() && open.back() == *closing) {
        out += PangoClosing(*closing);
        open.pop_back();
        i += ClosingLength(*closing);
        continue;
      }
      if (const auto opening = ParseOpening(rest, sizeScale)) {
        out += opening->markup;
        open.push_back(opening->tag);
        i += opening->length;
        continue;
      }
    }
    AppendEscaped(out, rest.front());
    ++i;
  }
  for (auto tag = open.rbegin(); tag != open.rend(); ++tag) out += PangoClosing(*tag);
  return out;
}

}  // namespace engine::gfx
