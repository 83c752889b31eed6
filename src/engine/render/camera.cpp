/*
 * Keeps a list of enabled cameras for each runtime and passes a rendered image through the effects
 * attached to the camera's owner.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/render/image_effect.h"

namespace engine {

Camera* Camera::Main(Runtime& runtime) { return runtime.FindObjectOfType<Camera>(); }

namespace {
struct LiveCameras {
  std::vector<Camera*> cameras;
};
}  // namespace

// Refers to the list itself, so enabling or disabling a camera while looping over it invalidates
// the loop.
const std::vector<Camera*>& Camera::Live(Runtime& runtime) { return runtime.Local<LiveCameras>().cameras; }

void Camera::OnEnable() { GetRuntime().Local<LiveCameras>().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(GetRuntime().Local<LiveCameras>().cameras, this); }

namespace {
ImageEffect* EnabledEffect(Component* component) {
  auto* effect = dynamic_cast<ImageEffect*>(component);
  return effect != nullptr && component->Enabled() ? effect : nullptr;
}
}  // namespace

gfx::Bitmap Camera::ApplyImageEffects(gfx::Bitmap rendered) const {
  for (Component* component : Owner().Components()) {
    ImageEffect* effect = EnabledEffect(component);
    if (effect == nullptr) continue;
    gfx::Bitmap next;
    // Effects chain in component order, each working on the result of the one before. When one
    // returns false, its output is dropped and the chain goes on with `rendered`.
    if (effect->OnRenderImage(rendered, next)) rendered = std::move(next);
  }
  return rendered;
}

bool Camera::HasImageEffects() const {
  const auto& components = Owner().Components();
  return std::any_of(components.begin(), components.end(),
                     [](Component* component) { return EnabledEffect(component) != nullptr; });
}

}  // namespace engine
