#include "engine/ui/ui_system.h"

#include "engine/imgui/immediate_gui.h"
#include "engine/ui/draw_order.h"

namespace engine::ui {

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime), router_(runtime) { runtime_.AddSystem(*this); }

UiSystem::~UiSystem() { runtime_.RemoveSystem(*this); }

void UiSystem::SetBackground(gfx::Color color) {
  if (color == background_) return;
  background_ = color;
  runtime_.MarkVisualChange();
}

void UiSystem::BeforeUpdate() {
  if (!runtime_.GetInput().Events().empty()) router_.Route(runtime_.GetInput().Events());
}

void UiSystem::Render() {
  bool changed = runtime_.TakeVisualChange();
  if (changed) {
    layouts_.Run();
    runtime_.TakeVisualChange();  // what the layouts moved is drawn now, not once more next frame
  }
  Display* display = runtime_.GetWorld().display.get();
  if (display == nullptr) return;
  if (!display->Visible()) {
    missedWhileHidden_ = missedWhileHidden_ || changed;
    return;
  }
  if (!changed && !missedWhileHidden_) return;
  missedWhileHidden_ = false;
  Draw(*display);
}

void UiSystem::Draw(Display& display) {
  gfx::DrawList list;
  list.background = background_;
  PixelMapping mapping{runtime_.CanvasOrigin(), runtime_.PixelsPerUnit()};
  for (const DrawItem& item : CollectDrawOrder(runtime_)) {
    EmitState state{item.alpha, item.tint, item.offset, std::nullopt};
    if (item.clip) {
      state.clip = ToPixelClip(*item.clip, mapping);
      if (state.clip->width <= 0 || state.clip->height <= 0) continue;
    }
    if (state.alpha <= 0) continue;
    const Mesh& mesh = item.graphic->CurrentMesh(item.graphic->PixelScale());
    EmitMesh(mesh, item.graphic->Rect(), mapping, state, list);
  }
  imgui::ImmediateGui::Of(runtime_).Emit(list);  // immediate-mode boxes go on top of every canvas
  display.Present(list);
}

gfx::Bitmap UiSystem::Screenshot(Runtime& runtime) {
  Display* display = runtime.GetWorld().display.get();
  return display != nullptr ? display->Screenshot() : gfx::Bitmap{};
}

}  // namespace engine::ui
