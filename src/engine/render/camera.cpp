#include "engine/render/camera.h"

#include "engine/render/image_effect.h"

namespace engine {

Camera* Camera::Main(Runtime& runtime) { return runtime.FindObjectOfType<Camera>(); }

gfx::Bitmap Camera::ApplyImageEffects(gfx::Bitmap rendered) const {
  for (Component* component : Owner().Components()) {
    auto* effect = dynamic_cast<ImageEffect*>(component);
    if (effect == nullptr || !component->Enabled()) continue;
    gfx::Bitmap next;
    if (effect->OnRenderImage(rendered, next)) rendered = std::move(next);
  }
  return rendered;
}

}  // namespace engine
