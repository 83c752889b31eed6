#include "engine/gfx/text_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/cairo_canvas.h"
#include "engine/gfx/text_markup.h"

namespace engine::gfx {

namespace {

constexpr float kShrinkPrecision = 0.5f;  // pixels of font size
constexpr float kFitSlack = 0.5f;         // pixels of rounding allowed over the box

int ToPango(float pixels) { return static_cast<int>(std::lround(pixels * PANGO_SCALE)); }
float Pixels(int units) { return static_cast<float>(units) / PANGO_SCALE; }

GObjectPtr<PangoLayout> NewLayout() {
  GObjectPtr<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  // Unrounded glyph positions keep a label's shape the same at every size it is shrunk to.
  pango_context_set_round_glyph_positions(context.get(), false);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context.get(), options);
  cairo_font_options_destroy(options);
  return GObjectPtr<PangoLayout>(pango_layout_new(context.get()));
}

PangoAlignment ToPango(TextAlign align) {
  switch (align) {
    case TextAlign::Start:
      return PANGO_ALIGN_LEFT;
    case TextAlign::Center:
      return PANGO_ALIGN_CENTER;
    case TextAlign::End:
      return PANGO_ALIGN_RIGHT;
  }
  return PANGO_ALIGN_LEFT;
}

float Fraction(VerticalAlign align) {
  switch (align) {
    case VerticalAlign::Top:
      return 0;
    case VerticalAlign::Middle:
      return 0.5f;
    case VerticalAlign::Bottom:
      return 1;
  }
  return 0;
}

// The direction of the first letter of a script that has one, as the text's paragraphs resolve it.
bool StartsRightToLeft(const std::string& text) {
  for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
    switch (g_unichar_get_script(g_utf8_get_char(at))) {
      case G_UNICODE_SCRIPT_COMMON:
      case G_UNICODE_SCRIPT_INHERITED:
      case G_UNICODE_SCRIPT_UNKNOWN:
        continue;
      case G_UNICODE_SCRIPT_ARABIC:
      case G_UNICODE_SCRIPT_HEBREW:
      case G_UNICODE_SCRIPT_SYRIAC:
      case G_UNICODE_SCRIPT_THAANA:
      case G_UNICODE_SCRIPT_NKO:
        return true;
      default:
        return false;
    }
  }
  return false;
}

// A paragraph that does not start right to left, in a right-to-left layout, still starts at the right.
TextStyle AlignedForLayout(const TextStyle& style, const std::string& text) {
  if (!style.rightToLeftLayout || style.align == TextAlign::Center || StartsRightToLeft(text)) return style;
  TextStyle turned = style;
  turned.align = style.align == TextAlign::Start ? TextAlign::End : TextAlign::Start;
  return turned;
}

// Where a line of the given direction sits in free room, 0 at the left, 1 at the right.
float Fraction(TextAlign align, bool rightToLeft) {
  switch (align) {
    case TextAlign::Start:
      return rightToLeft ? 1.0f : 0.0f;
    case TextAlign::Center:
      return 0.5f;
    case TextAlign::End:
      return rightToLeft ? 0.0f : 1.0f;
  }
  return 0;
}

void SetSource(cairo_t* cr, const Color& color) { cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a); }

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const TextBox& box)
    : source_(MakeValidUtf8(text)),
      style_(AlignedForLayout(style, source_)),
      box_(box),
      margin_(std::max(0.0f, style.outlineWidth) / 2),
      layout_(NewLayout()) {
  float size = std::max(1.0f, style_.size);
  bool fits = Configure(size);
  const float smallest = std::clamp(style_.minSize, 1.0f, size);
  if (!fits && style_.shrinkToFit && smallest < size) {
    // Bisection between a size that fits and one that does not: a handful of layouts, not one a pixel.
    float high = size;
    float low = smallest;
    fits = Configure(low);
    if (fits) {
      while (high - low > kShrinkPrecision) {
        const float middle = (low + high) / 2;
        (Configure(middle) ? low : high) = middle;
      }
    }
    size = low;
    Configure(size);
  }
  metrics_.fontSize = size;
  metrics_.fits = fits;
  // Only text that overflows is cut: a fit within the slack above must not be ellipsized by Pango,
  // which measures without it, as a shrunk text whose width lands just on the box's edge would be.
  if (style_.ellipsis && box_.width > 0 && !fits) {
    // An ellipsized layout keeps each paragraph on one line unless it is also given a height.
    pango_layout_set_ellipsize(layout_.get(), PANGO_ELLIPSIZE_END);
    pango_layout_set_width(layout_.get(), ToPango(std::max(1.0f, box_.width - 2 * margin_)));
    if (box_.height > 0 && style_.wrap) pango_layout_set_height(layout_.get(), ToPango(box_.height - 2 * margin_));
  }
  text_ = pango_layout_get_text(layout_.get());
  Place();
}

bool TextLayout::Configure(float size) {
  PangoLayout* layout = layout_.get();
  PangoFontDescription* font = pango_font_description_from_string(style_.fontFamilies.c_str());
  pango_font_description_set_weight(font, style_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);

  if (style_.richText) {
    const std::string markup = RichTextToMarkup(source_, size / std::max(1.0f, style_.size));
    pango_layout_set_markup(layout, markup.c_str(), std::ssize(markup));
  } else {
    pango_layout_set_text(layout, source_.c_str(), std::ssize(source_));
  }
  const float contentWidth = box_.width - 2 * margin_;
  // Pango wraps whenever it is given a width, so an unwrapped line is aligned by Place instead.
  pango_layout_set_width(layout, box_.width > 0 && style_.wrap ? ToPango(std::max(1.0f, contentWidth)) : -1);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_alignment(layout, ToPango(style_.align));
  pango_layout_set_line_spacing(layout, style_.lineSpacing == 1 ? 0.0f : style_.lineSpacing);

  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  const bool fitsWidth = box_.width <= 0 || (Pixels(logical.width) <= contentWidth + kFitSlack && !SplitsAWord());
  const bool fitsHeight = box_.height <= 0 || Pixels(logical.height) <= box_.height - 2 * margin_ + kFitSlack;
  return fitsWidth && fitsHeight;
}

// A line that starts where the line-breaking rules allow no break has cut a word in two: the text
// only fits by breaking a word, which a smaller size may avoid.
bool TextLayout::SplitsAWord() const {
  PangoLayout* layout = layout_.get();
  const char* text = pango_layout_get_text(layout);
  int count = 0;
  const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &count);
  for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
    const auto* line = static_cast<const PangoLayoutLine*>(item->data);
    if (line->is_paragraph_start || line->start_index == 0) continue;
    const long offset = g_utf8_pointer_to_offset(text, text + line->start_index);
    if (offset < count && !attrs[offset].is_line_break) return true;
  }
  return false;
}

void TextLayout::Place() {
  PangoLayout* layout = layout_.get();
  PangoRectangle inkUnits;
  PangoRectangle logicalUnits;
  pango_layout_get_extents(layout, &inkUnits, &logicalUnits);
  const Rect ink{Pixels(inkUnits.x), Pixels(inkUnits.y), Pixels(inkUnits.width), Pixels(inkUnits.height)};
  const Rect logical{Pixels(logicalUnits.x), Pixels(logicalUnits.y), Pixels(logicalUnits.width),
                     Pixels(logicalUnits.height)};
  const bool rightToLeft = pango_layout_get_line_readonly(layout, 0)->resolved_dir == PANGO_DIRECTION_RTL;
  const bool pangoAligns = pango_layout_get_width(layout) != -1;

  const float left = std::min(ink.x, logical.x);
  const float top = std::min(ink.y, logical.y);
  if (box_.width > 0) {
    width_ = box_.width;
    const float room = box_.width - 2 * margin_ - logical.width;
    offsetX_ = pangoAligns ? margin_ : margin_ + room * Fraction(style_.align, rightToLeft) - logical.x;
  } else {
    width_ = static_cast<int>(std::ceil(std::max(ink.Right(), logical.Right()) - left + 2 * margin_));
    offsetX_ = margin_ - left;
  }
  if (box_.height > 0) {
    height_ = box_.height;
    const float room = box_.height - 2 * margin_ - logical.height;
    offsetY_ = margin_ + std::max(0.0f, room) * Fraction(style_.verticalAlign) - logical.y;
  } else {
    height_ = static_cast<int>(std::ceil(std::max(ink.Bottom(), logical.Bottom()) - top + 2 * margin_));
    offsetY_ = margin_ - top;
  }
  width_ = std::max(width_, 1);
  height_ = std::max(height_, 1);

  metrics_.lineCount = pango_layout_get_line_count(layout);
  metrics_.baseline = offsetY_ + Pixels(pango_layout_get_baseline(layout));
  metrics_.logical = {logical.x + offsetX_, logical.y + offsetY_, logical.width, logical.height};
  const float grow = ink.Empty() ? 0 : margin_;
  metrics_.ink = {ink.x + offsetX_ - grow, ink.y + offsetY_ - grow, ink.width + 2 * grow, ink.height + 2 * grow};
}

Bitmap TextLayout::Render() const {
  CairoCanvas canvas(width_, height_);
  if (!canvas.Ok()) return {};
  cairo_t* cr = canvas.Context();
  cairo_translate(cr, offsetX_, offsetY_);
  PangoLayout* layout = layout_.get();
  if (style_.outlineWidth > 0) {
    pango_cairo_layout_path(cr, layout);
    SetSource(cr, style_.outlineColor);
    cairo_set_line_width(cr, style_.outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  SetSource(cr, style_.color);
  pango_cairo_show_layout(cr, layout);
  return canvas.ToBitmap();
}

std::size_t TextLayout::SnapToCharacter(std::size_t byteIndex) const {
  std::size_t index = std::min(byteIndex, text_.size());
  while (index > 0 && index < text_.size() && (static_cast<unsigned char>(text_[index]) & 0xC0) == 0x80) --index;
  return index;
}

Rect TextLayout::InBitmap(int x, int y, int width, int height) const {
  return {Pixels(x) + offsetX_, Pixels(y) + offsetY_, Pixels(width), Pixels(height)};
}

Rect TextLayout::CaretRect(std::size_t byteIndex) const {
  PangoRectangle strong;
  pango_layout_get_cursor_pos(layout_.get(), static_cast<int>(SnapToCharacter(byteIndex)), &strong, nullptr);
  return InBitmap(strong.x, strong.y, 0, strong.height);
}

std::size_t TextLayout::IndexAt(glm::vec2 point) const {
  int index = 0;
  int trailing = 0;
  pango_layout_xy_to_index(layout_.get(), ToPango(point.x - offsetX_), ToPango(point.y - offsetY_), &index, &trailing);
  const char* start = text_.c_str();
  const char* caret = g_utf8_offset_to_pointer(start + index, trailing);
  return SnapToCharacter(static_cast<std::size_t>(caret - start));
}

std::vector<Rect> TextLayout::SelectionRects(std::size_t begin, std::size_t end) const {
  const int from = static_cast<int>(SnapToCharacter(std::min(begin, end)));
  const int to = static_cast<int>(SnapToCharacter(std::max(begin, end)));
  std::vector<Rect> rects;
  if (from == to) return rects;
  PangoLayoutIter* iter = pango_layout_get_iter(layout_.get());
  do {
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
    if (line->start_index + line->length <= from || line->start_index >= to) continue;
    int top = 0;
    int bottom = 0;
    pango_layout_iter_get_line_yrange(iter, &top, &bottom);
    int* ranges = nullptr;
    int count = 0;
    // Clamped to the line, the ranges cover its glyphs only, never the free room beside them.
    const int lineEnd = line->start_index + line->length;
    pango_layout_line_get_x_ranges(line, std::max(from, line->start_index), std::min(to, lineEnd), &ranges, &count);
    for (int i = 0; i < count; ++i) {
      const int left = ranges[2 * i];
      const int right = ranges[2 * i + 1];
      if (right > left) rects.push_back(InBitmap(left, top, right - left, bottom - top));
    }
    g_free(ranges);
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
  return rects;
}

RenderedText RenderText(std::string_view text, const TextStyle& style, const TextBox& box) {
  const TextLayout layout(text, style, box);
  return {std::make_shared<const Bitmap>(layout.Render()), layout.Metrics()};
}

}  // namespace engine::gfx
