/*
 * Collects the boxes that subscribed passes describe and turns them into quads. AfterUpdate runs
 * the passes, which fill drawing_ through Box, and copies the result to shown_ only when it
 * differs. Emit reads shown_ alone, so drawing a frame never runs a pass. CalcSize and Emit share
 * TextStyleOf, so text is measured with the font settings it is drawn with.
 */
#include "engine/imgui/immediate_gui.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/gfx/text_cache.h"
#include "engine/gfx/text_layout.h"

namespace engine::imgui {

namespace {

gfx::TextStyle TextStyleOf(const GuiStyle& style) {
  gfx::TextStyle text;
  text.size = static_cast<float>(std::max(1, style.fontSize));
  // Labels have no slanted face: italic styles keep only their weight.
  text.bold = style.fontStyle == FontStyle::Bold || style.fontStyle == FontStyle::BoldAndItalic;
  text.color = style.normal.textColor;
  const int anchor = static_cast<int>(style.alignment);
  constexpr gfx::TextAlign kColumns[] = {gfx::TextAlign::Start, gfx::TextAlign::Center, gfx::TextAlign::End};
  constexpr gfx::VerticalAlign kRows[] = {gfx::VerticalAlign::Top, gfx::VerticalAlign::Middle,
                                          gfx::VerticalAlign::Bottom};
  // The anchor is read as row * 3 + column, so its enumerators must keep that order: 5 gives
  // column 2 (End) and row 1 (Middle).
  text.align = kColumns[anchor % 3];
  text.verticalAlign = kRows[anchor / 3];
  return text;
}

// Two triangles, a-b-c and a-c-d, with the texture's (0, 0) at the top-left corner. The background
// passes a null texture.
void AddQuad(gfx::DrawList& list, const gfx::Rect& rect, gfx::Color color, gfx::BitmapRef texture) {
  const glm::vec2 a{rect.x, rect.y};
  const glm::vec2 b{rect.Right(), rect.y};
  const glm::vec2 c{rect.Right(), rect.Bottom()};
  const glm::vec2 d{rect.x, rect.Bottom()};
  gfx::DrawCommand command;
  command.texture = std::move(texture);
  command.vertices = {{a, color, {0, 0}}, {b, color, {1, 0}}, {c, color, {1, 1}},
                      {a, color, {0, 0}}, {c, color, {1, 1}}, {d, color, {0, 1}}};
  list.commands.push_back(std::move(command));
}

}  // namespace

// The runtime is used again in the destructor to unregister, so it must outlive this object.
ImmediateGui::ImmediateGui(Runtime& runtime) : runtime_(runtime) { runtime_.AddSystem(*this); }

ImmediateGui::~ImmediateGui() { runtime_.RemoveSystem(*this); }

ImmediateGui& ImmediateGui::Of(Runtime& runtime) { return runtime.Local<ImmediateGui>(); }

// No box is passed, so the text is unbounded and does not wrap.
glm::vec2 ImmediateGui::CalcSize(const GuiStyle& style, std::string_view text) const {
  const gfx::TextLayout layout(text, TextStyleOf(style));
  return {static_cast<float>(layout.Width() + style.padding.Horizontal()),
          static_cast<float>(layout.Height() + style.padding.Vertical())};
}

// The style is copied, so a pass may change its own afterwards. A box added outside a pass is
// cleared by the next AfterUpdate before it can show.
void ImmediateGui::Box(const gfx::Rect& rect, std::string text, const GuiStyle& style) {
  drawing_.push_back({rect, std::move(text), style});
}

void ImmediateGui::AfterUpdate() {
  drawing_.clear();
  passes_.Raise();
  // Order counts in this comparison, as it should: later boxes are drawn over earlier ones.
  if (drawing_ != shown_) {
    shown_ = drawing_;
    runtime_.MarkVisualChange();
  }
}

double ImmediateGui::NextFrameDue() const {
  // With a pass subscribed the next frame is due at once, because only running the pass can tell
  // whether its output changed.
  return passes_.Empty() ? kNoFrameDue : runtime_.GetTime().realtimeSinceStartup;
}

void ImmediateGui::Emit(gfx::DrawList& list) const {
  for (const GuiBox& box : shown_) {
    AddQuad(list, box.rect, box.style.normal.background, nullptr);
    const GuiStyle& style = box.style;
    // At least 1, because a side of 0 means unbounded to TextBox: padding larger than the box
    // would otherwise lift the limit.
    const int insideHeight = std::max(1, static_cast<int>(box.rect.height) - style.padding.Vertical());
    const bool clip = style.clipping == TextClipping::Clip;
    // Unclipped text is laid out at its own height and then placed in the box by its row.
    const gfx::TextBox inside{std::max(1, static_cast<int>(box.rect.width) - style.padding.Horizontal()),
                              clip ? insideHeight : 0};
    const gfx::RenderedText text = runtime_.Local<gfx::TextCache>().Get(box.text, TextStyleOf(style), inside);
    if (!text.bitmap) continue;
    const float spare = static_cast<float>(insideHeight - text.bitmap->height);
    const int row = static_cast<int>(style.alignment) / 3;
    // With 40 pixels inside and a bitmap 20 high, the middle row drops the text by 10 and the
    // bottom row by 20. Taller text gives a negative drop and sticks out above. Clipped text was
    // already placed by the layout, which knew the height.
    const float drop = clip ? 0 : spare * static_cast<float>(row) / 2;
    const gfx::Rect where{box.rect.x + static_cast<float>(style.padding.left),
                          box.rect.y + static_cast<float>(style.padding.top) + drop,
                          static_cast<float>(text.bitmap->width), static_cast<float>(text.bitmap->height)};
    AddQuad(list, where, gfx::Color::White(), text.bitmap);
  }
}

}  // namespace engine::imgui
