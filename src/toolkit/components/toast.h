#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/gfx/rect.h"
#include "engine/imgui/gui_style.h"
#include "toolkit/singleton.h"

namespace CorbelEngine {

// One short message in a box over everything, at one of nine places, for a while. Each message
// schedules its own end and none is cancelled, so an earlier message's end also hides a later one.
class Toast : public DesignPatterns::Singleton<Toast> {
 public:
  static constexpr std::string_view kTypeName = "Toast";
  static constexpr std::string_view kFullTypeName = "CorbelEngine.Toast";
  static void Describe(engine::TypeBuilder<Toast>& /*t*/) {}

  static constexpr float LENGHT_SHORT = 3.0f;
  static constexpr float LENGHT_LONG = 5.0f;

  enum class Position {
    TopLeft,
    TopRight,
    TopCenter,
    BottomLeft,
    BottomRight,
    BottomCenter,
    Center,
    CenterLeft,
    CenterRight
  };

  static void MakeText(std::string text) { MakeText(std::move(text), LENGHT_SHORT, Position::BottomCenter); }
  static void MakeText(std::string text, float duration) {
    MakeText(std::move(text), duration, Position::BottomCenter);
  }
  static void MakeText(std::string text, Position position) { MakeText(std::move(text), LENGHT_SHORT, position); }
  static void MakeText(std::string text, float duration, Position position);
  static void Dispose() { Instance().show = false; }
  static bool IsVisible() { return Instance().show; }
  static const std::shared_ptr<engine::imgui::GuiStyle>& Style() { return Instance().style; }
  static void SetStyle(std::shared_ptr<engine::imgui::GuiStyle> style) { Instance().style = std::move(style); }
  static const std::string& Text() { return Instance().text; }

  // Where a box of that size sits on a screen of that size, in screen pixels from the top-left.
  static engine::gfx::Rect Place(Position position, glm::ivec2 screen, glm::vec2 box);

  void Awake() override;

 private:
  void OnGUI();

  Position _position = Position::BottomCenter;
  engine::gfx::Rect position;
  std::string text;
  bool show = false;
  std::shared_ptr<engine::imgui::GuiStyle> style;
  // Measuring lays the text out: done again only when the text or the skin's style changed.
  std::string measuredText_;
  engine::imgui::GuiStyle measuredStyle_;
  glm::vec2 measuredSize_{0, 0};
  engine::Subscription hideOnSceneChange_;
  engine::Subscription guiPass_;
};

}  // namespace CorbelEngine
