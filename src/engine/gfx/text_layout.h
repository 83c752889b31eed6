#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/gobject_ptr.h"
#include "engine/gfx/rect.h"
#include "engine/gfx/text_style.h"

using PangoLayout = struct _PangoLayout;

namespace engine::gfx {

// All positions are in the pixels of the bitmap the layout renders to.
struct TextMetrics {
  float fontSize = 0;  // the size used, after shrinking to fit
  int lineCount = 0;
  float baseline = 0;  // of the first line, from the top
  Rect ink;            // outline included
  Rect logical;
  bool fits = true;  // false when the text overflows the box even at the smallest size allowed
};

// Text laid out once in a box: it renders to a bitmap, and answers where a caret or a selection
// goes, for text fields. Foreign text is made valid UTF-8 first and is never read as markup (unless
// the style asks for the rich-text subset); byte indices refer to Text().
class TextLayout {
 public:
  TextLayout(std::string_view text, const TextStyle& style, const TextBox& box = {});

  // What is shown: the valid UTF-8 text, without rich-text tags.
  const std::string& Text() const { return text_; }
  const TextMetrics& Metrics() const { return metrics_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  Bitmap Render() const;

  // A zero-width rectangle as tall as the line, where a caret before the byte index stands.
  Rect CaretRect(std::size_t byteIndex) const;
  // The caret position (a byte index) nearest a point.
  std::size_t IndexAt(glm::vec2 point) const;
  // The rectangles, a line at a time, that cover the text between two byte indices.
  std::vector<Rect> SelectionRects(std::size_t begin, std::size_t end) const;

 private:
  bool Configure(float size);  // returns whether the text fits the box
  bool SplitsAWord() const;
  void Place();
  std::size_t SnapToCharacter(std::size_t byteIndex) const;
  Rect InBitmap(int x, int y, int width, int height) const;  // from Pango units

  std::string source_;
  TextStyle style_;
  TextBox box_;
  float margin_ = 0;  // room for the outline inside the box
  GObjectPtr<PangoLayout> layout_;
  std::string text_;
  TextMetrics metrics_;
  float offsetX_ = 0;
  float offsetY_ = 0;
  int width_ = 0;
  int height_ = 0;
};

struct RenderedText {
  BitmapRef bitmap;
  TextMetrics metrics;
};

RenderedText RenderText(std::string_view text, const TextStyle& style, const TextBox& box = {});

}  // namespace engine::gfx
