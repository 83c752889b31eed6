#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/text_layout.h"
#include "engine/gfx/text_style.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace engine::ui {

// Text in its rectangle, rendered at the size it has on screen through the device's text cache.
// Sizes are canvas units. The colour's alpha fades the text, outline included, without rendering
// it again. Text that is no valid UTF-8, or markup where none is asked for, shows as written.
class Label : public Graphic, public LayoutSource {
 public:
  static constexpr std::string_view kTypeName = "Label";
  static void Describe(TypeBuilder<Label>& t) {
    t.Base<Graphic>("Graphic")
        .Field("text", &Label::text_)
        .Field("fontSize", &Label::fontSize_)
        .Field("bold", &Label::bold_)
        .Field("outlineWidth", &Label::outlineWidth_)
        .Field("outlineColor", &Label::outlineColor_)
        .Field("alignment", &Label::alignment_)
        .Field("verticalAlignment", &Label::verticalAlignment_)
        .Field("wrap", &Label::wrap_)
        .Field("shrinkToFit", &Label::shrinkToFit_)
        .Field("minSize", &Label::minSize_)
        .Field("ellipsis", &Label::ellipsis_)
        .Field("richText", &Label::richText_);
  }

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  void SetBold(bool bold);
  void SetOutline(float width, gfx::Color color);
  void SetAlignment(gfx::TextAlign horizontal, gfx::VerticalAlign vertical);
  void SetWrap(bool wrap);
  void SetShrinkToFit(bool shrink, float minSize);
  // Text that does not fit even at the smallest size is cut with "…" rather than spilling out.
  void SetEllipsis(bool ellipsis);
  bool RichText() const { return richText_; }
  void SetRichText(bool rich);

  // The style at a number of pixels per unit.
  gfx::TextStyle StyleAt(float pixelScale) const;
  // The text laid out in its rectangle in canvas units, for carets and selections.
  gfx::TextLayout LayoutInUnits() const;
  glm::vec2 PreferredSize() const override;

 protected:
  void BuildMesh(Mesh& mesh, const MeshContext& context) override;

 private:
  std::string text_;
  float fontSize_ = 40;
  bool bold_ = true;
  float outlineWidth_ = 0;
  gfx::Color outlineColor_{0, 0, 0, 1};
  gfx::TextAlign alignment_ = gfx::TextAlign::Start;
  gfx::VerticalAlign verticalAlignment_ = gfx::VerticalAlign::Top;
  bool wrap_ = true;
  bool shrinkToFit_ = false;
  float minSize_ = 30;
  bool ellipsis_ = false;
  bool richText_ = false;

  struct Measured {
    std::string text;
    gfx::TextStyle style;
    int width;
    glm::vec2 size;
  };
  mutable std::optional<Measured> measured_;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::gfx::TextAlign> {
  static constexpr std::array<std::string_view, 3> names = {"Start", "Center", "End"};
};
template <>
struct engine::EnumNames<engine::gfx::VerticalAlign> {
  static constexpr std::array<std::string_view, 3> names = {"Top", "Middle", "Bottom"};
};
