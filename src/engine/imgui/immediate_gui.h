#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/core/frame_system.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/rect.h"
#include "engine/imgui/gui_style.h"

namespace engine {
class Runtime;
}

namespace engine::imgui {

// One element drawn by a pass, in screen pixels from the top-left corner, y down.
struct GuiBox {
  gfx::Rect rect;
  std::string text;
  GuiStyle style;
  bool operator==(const GuiBox&) const = default;
};

// Immediate-mode drawing: once a frame, after the updates, every subscribed pass runs and says what
// it shows this frame; nothing is kept from one pass to the next. What the passes drew goes on top of
// the canvas, and a frame is drawn again only when that changes.
class ImmediateGui final : public FrameSystem {
 public:
  explicit ImmediateGui(Runtime& runtime);
  ~ImmediateGui() override;
  ImmediateGui(const ImmediateGui&) = delete;
  ImmediateGui& operator=(const ImmediateGui&) = delete;

  static ImmediateGui& Of(Runtime& runtime);

  [[nodiscard]] Subscription OnGui(std::function<void()> pass) { return passes_.Subscribe(std::move(pass)); }

  // The skin's box style itself: a change made through it shows in every box drawn with the skin.
  const std::shared_ptr<GuiStyle>& SkinBox() const { return skinBox_; }
  // The size a box of that style needs for the text: the text's extent and the padding.
  glm::vec2 CalcSize(const GuiStyle& style, std::string_view text) const;
  // Inside a pass: a box with the text in it.
  void Box(const gfx::Rect& rect, std::string text, const GuiStyle& style);

  // What the last pass drew.
  const std::vector<GuiBox>& Boxes() const { return shown_; }
  void AfterUpdate() override;
  // What a pass shows may change in any frame.
  double NextFrameDue() const override;
  // Appends the boxes of the last pass to a frame's drawing.
  void Emit(gfx::DrawList& list) const;

 private:
  Runtime& runtime_;
  Event<> passes_;
  std::shared_ptr<GuiStyle> skinBox_ = std::make_shared<GuiStyle>();
  std::vector<GuiBox> drawing_;
  std::vector<GuiBox> shown_;
};

}  // namespace engine::imgui
