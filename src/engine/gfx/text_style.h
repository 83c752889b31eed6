#pragma once

#include <string>

#include "engine/gfx/color.h"

namespace engine::gfx {

// Start and End follow each paragraph's direction: Start is the right edge of Arabic text.
enum class TextAlign { Start, Center, End };
enum class VerticalAlign { Top, Middle, Bottom };

// No emoji font in the list: Pango would take digits, '#' and '*' from it (they are emoji keycap bases),
// with its wide advances. Emoji and flags still come in colour, through Pango's emoji fallback.
inline constexpr const char* kDefaultFontFamilies = "Quicksand,Noto Sans Arabic,Noto Sans Devanagari";

struct TextStyle {
  std::string fontFamilies = kDefaultFontFamilies;
  bool bold = true;
  float size = 40;  // pixels
  Color color = Color::White();
  // A stroke centred on the glyph edges and drawn under the fill, so half of it shows; the look
  // asks for 17 % of the size on green and red.
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  TextAlign align = TextAlign::Start;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  bool wrap = true;
  // The largest size down to minSize at which the text fits the box.
  bool shrinkToFit = false;
  float minSize = 30;
  float lineSpacing = 1;  // times the font's line height
  bool ellipsis = false;  // "…" where text is cut at the box's edge
  // <b>, <color=#RRGGBB>, <size=N> (pixels at the style's size) and their closing tags; anything
  // else shows as written.
  bool richText = false;
  // The label sits in a layout mirrored for a right-to-left reader: Start is the right edge for text
  // of any direction.
  bool rightToLeftLayout = false;

  bool operator==(const TextStyle&) const = default;
};

// The pixels text is laid out in. A side of 0 is unbounded: the bitmap takes the text's extent
// there, and an unbounded width never wraps.
struct TextBox {
  int width = 0;
  int height = 0;

  bool operator==(const TextBox&) const = default;
};

}  // namespace engine::gfx
