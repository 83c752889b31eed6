/*
 * While turning is on, sets the skybox angle anew on every update; with no skybox set it does
 * nothing.
 */
#include "toolkit/components/skybox_rotater.h"

#include "engine/render/render_settings.h"

namespace CorbelEngine {

void SkyboxRotater::Update() {
  if (!rotate) return;
  if (const auto& skybox = engine::RenderSettings::Of(GetRuntime()).skybox) {
    skybox->SetFloat("_Rotation", static_cast<float>(GetRuntime().GetTime().time) * RotationPerSecond);
  }
}

}  // namespace CorbelEngine
