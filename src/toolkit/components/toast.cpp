#include "toolkit/components/toast.h"

#include "engine/imgui/immediate_gui.h"
#include "engine/render/screen.h"
#include "toolkit/corbel.h"

namespace CorbelEngine {

void Toast::MakeText(std::string text, float duration, Position position) {
  Toast& toast = Instance();
  toast._position = position;
  toast.text = std::move(text);
  toast.show = true;
  const engine::Handle<Toast> handle(&toast);
  Corbel::After(duration, [handle] {
    if (handle) {
      handle->show = false;
      handle->text.clear();
    }
  });
}

engine::gfx::Rect Toast::Place(Position position, glm::ivec2 screen, glm::vec2 box) {
  // The screen's halves are whole pixels, the box's exact.
  const glm::ivec2 half = screen / 2;
  const auto halfWidth = static_cast<float>(half.x);
  const auto halfHeight = static_cast<float>(half.y);
  const auto width = static_cast<float>(screen.x);
  const auto height = static_cast<float>(screen.y);
  glm::vec2 at{0, 0};
  switch (position) {
    case Position::TopLeft:
      break;
    case Position::TopRight:
      at = {width - box.x, 0};
      break;
    case Position::TopCenter:
      at = {halfWidth - box.x / 2, 0};
      break;
    case Position::BottomLeft:
      at = {0, height - box.y};
      break;
    case Position::BottomRight:
      at = {width - box.x, height - box.y};
      break;
    case Position::BottomCenter:
      at = {halfWidth - box.x / 2, height - box.y};
      break;
    case Position::Center:
      at = {halfWidth - box.x / 2, halfHeight - box.y / 2};
      break;
    case Position::CenterLeft:
      at = {0, halfHeight - box.y / 2};
      break;
    case Position::CenterRight:
      at = {width - box.x, halfHeight - box.y / 2};
      break;
  }
  return {at.x, at.y, box.x, box.y};
}

void Toast::Awake() {
  show = false;
  text.clear();
  hideOnSceneChange_ = Corbel::onSceneChanged().Subscribe([] { Dispose(); });
  guiPass_ = engine::imgui::ImmediateGui::Of(GetRuntime()).OnGui([this] { OnGUI(); });
}

void Toast::OnGUI() {
  if (!show) return;
  auto& gui = engine::imgui::ImmediateGui::Of(GetRuntime());
  if (!style) {
    // The skin's own box style, changed in place: other boxes of the skin take the toast's look too.
    style = gui.SkinBox();
    style->fontStyle = engine::imgui::FontStyle::Normal;
    style->fontSize = 18;
    style->alignment = engine::imgui::TextAnchor::MiddleCenter;
    style->border = {6, 6, 6, 6};
    style->normal.textColor = engine::gfx::Color::White();
  }
  if (measuredSize_ == glm::vec2(0, 0) || measuredText_ != text || measuredStyle_ != *gui.SkinBox()) {
    measuredText_ = text;
    measuredStyle_ = *gui.SkinBox();
    measuredSize_ = gui.CalcSize(measuredStyle_, text);
  }
  glm::vec2 size = measuredSize_;
  size.y += 5;
  position = Place(_position, engine::ScreenPixels(GetRuntime()), size);
  gui.Box(position, text, *style);
}

}  // namespace CorbelEngine
