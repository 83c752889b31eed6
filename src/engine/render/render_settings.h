#pragma once

#include <memory>

#include "engine/core/runtime.h"
#include "engine/render/material.h"

namespace engine {

// The look of the scene around what is drawn: the skybox behind everything, one per device.
struct RenderSettings {
  std::shared_ptr<Material> skybox;

  static RenderSettings& Of(Runtime& runtime) { return runtime.Local<RenderSettings>(); }
};

}  // namespace engine
