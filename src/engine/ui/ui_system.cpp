#include "engine/ui/ui_system.h"

#include <utility>
#include <vector>

#include "engine/imgui/immediate_gui.h"
#include "engine/render/camera.h"
#include "engine/ui/draw_order.h"

namespace engine::ui {

namespace {

// The enabled cameras that have an image effect to run, in the order they came on.
std::vector<Handle<Camera>> CamerasWithEffects(Runtime& runtime) {
  std::vector<Handle<Camera>> cameras;
  for (Camera* camera : Camera::Live(runtime)) {
    if (camera->HasImageEffects()) cameras.emplace_back(camera);
  }
  return cameras;
}

// The canvas is flat and every camera sees it alike, so it is drawn once; each camera's effects
// then rework that image in turn, as if each had drawn it.
std::function<gfx::Bitmap(gfx::Bitmap)> ImageEffectsOf(std::vector<Handle<Camera>> cameras) {
  if (cameras.empty()) return {};
  return [cameras = std::move(cameras)](gfx::Bitmap image) {
    for (const Handle<Camera>& camera : cameras) {
      if (camera) image = camera->ApplyImageEffects(std::move(image));
    }
    return image;
  };
}

}  // namespace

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
  // An image effect may rework its image differently in any frame, so such frames are always drawn,
  // and so is the first frame after the last effect went off.
  std::vector<Handle<Camera>> effectCameras = CamerasWithEffects(runtime_);
  changed = changed || !effectCameras.empty() || drewEffects_;
  changed_ = changed;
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
  Draw(*display, std::move(effectCameras));
}

double UiSystem::NextFrameDue() const {
  const bool drawing = changed_ || runtime_.VisualChangePending();
  return drawing ? runtime_.GetTime().realtimeSinceStartup : kNoFrameDue;
}

void UiSystem::Draw(Display& display, std::vector<Handle<Camera>> effectCameras) {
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
  list.overlayFrom = list.commands.size();
  drewEffects_ = !effectCameras.empty();
  list.imageEffects = ImageEffectsOf(std::move(effectCameras));
  imgui::ImmediateGui::Of(runtime_).Emit(list);  // immediate-mode boxes go on top of every canvas
  display.Present(list);
}

gfx::Bitmap UiSystem::Screenshot(Runtime& runtime) {
  Display* display = runtime.GetWorld().display.get();
  return display != nullptr ? display->Screenshot() : gfx::Bitmap{};
}

}  // namespace engine::ui
