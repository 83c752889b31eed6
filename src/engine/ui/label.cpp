/*
 * Draws text as one textured quad and measures it for layouts. StyleAt turns the label's settings
 * into a text style at a given scale: BuildMesh uses the scale on screen and fetches the bitmap
 * from the shared text cache, while LayoutInUnits and PreferredSize use scale 1 to stay in canvas
 * units. PreferredSize remembers its last measurement.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_system.h"

namespace engine::ui {

void Label::SetText(std::string text) { Set(text_, std::move(text)); }
void Label::SetFontSize(float size) { Set(fontSize_, size); }
void Label::SetBold(bool bold) { Set(bold_, bold); }
void Label::SetOutline(float width, gfx::Color color) {
  // Each Set may raise the revision, but the mesh is only rebuilt when it is next asked for.
  Set(outlineWidth_, width);
  Set(outlineColor_, color);
}
void Label::SetAlignment(gfx::TextAlign horizontal, gfx::VerticalAlign vertical) {
  Set(alignment_, horizontal);
  Set(verticalAlignment_, vertical);
}
void Label::SetWrap(bool wrap) { Set(wrap_, wrap); }
void Label::SetShrinkToFit(bool shrink, float minSize) {
  Set(shrinkToFit_, shrink);
  Set(minSize_, minSize);
}
void Label::SetEllipsis(bool ellipsis) { Set(ellipsis_, ellipsis); }
void Label::SetRichText(bool rich) { Set(richText_, rich); }

gfx::TextStyle Label::StyleAt(float pixelScale) const {
  gfx::TextStyle style;
  style.bold = bold_;
  style.size = fontSize_ * pixelScale;
  // Alpha stays out of the style and is applied to the quad in BuildMesh, so a fade leaves both
  // the cached text and the measurement valid.
  style.color = Color().WithAlpha(1);
  style.outlineWidth = outlineWidth_ * pixelScale;
  style.outlineColor = outlineColor_;
  style.align = alignment_;
  style.verticalAlign = verticalAlignment_;
  style.wrap = wrap_;
  style.shrinkToFit = shrinkToFit_;
  style.minSize = minSize_ * pixelScale;
  style.ellipsis = ellipsis_;
  style.richText = richText_;
  style.rightToLeftLayout = Rect().Mirrored();
  return style;
}

gfx::TextLayout Label::LayoutInUnits() const {
  glm::vec2 size = Rect().LocalRect().size;
  gfx::TextBox box{std::max(1, static_cast<int>(std::round(size.x))),
                   std::max(1, static_cast<int>(std::round(size.y)))};
  return gfx::TextLayout(text_, StyleAt(1), box);
}

glm::vec2 Label::PreferredSize() const {
  int width = wrap_ ? static_cast<int>(std::round(Rect().LocalRect().size.x)) : 0;
  gfx::TextStyle style = StyleAt(1);
  // The measurement holds only for the same text, style and wrapping width; without wrapping the
  // width counts as 0, so resizing the rectangle does not measure again.
  if (measured_ && measured_->text == text_ && measured_->style == style && measured_->width == width) {
    return measured_->size;
  }
  gfx::TextLayout layout(text_, style, {std::max(width, 0), 0});
  float preferredWidth = static_cast<float>(layout.Width());
  // Wrapped text asks for no more than its lines take: a logical width of 120.4 with an outline of
  // 2 gives 123, even if the layout is 300 wide.
  if (width > 0) preferredWidth = std::min(preferredWidth, std::ceil(layout.Metrics().logical.width + outlineWidth_));
  glm::vec2 size{preferredWidth, static_cast<float>(layout.Height())};
  measured_ = Measured{text_, style, width, size};
  return size;
}

void Label::BuildMesh(Mesh& mesh, const MeshContext& context) {
  if (text_.empty() || context.rect.size.x <= 0 || context.rect.size.y <= 0) return;
  glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(context.rect.size * context.pixelScale)), glm::ivec2(1, 1));
  auto rendered = UiSystem::Of(GetRuntime()).TextCache().Get(text_, StyleAt(context.pixelScale), {pixels.x, pixels.y});
  if (!rendered.bitmap) return;
  // The bitmap already holds the text and outline colours, so the quad is white and adds only the
  // alpha.
  mesh.AddQuad(rendered.bitmap, context.rect, {0, 0}, {1, 1}, gfx::Color::White().WithAlpha(Color().a));
}

}  // namespace engine::ui
