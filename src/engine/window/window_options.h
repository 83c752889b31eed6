#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/gfx/bitmap.h"

namespace engine::window {

struct WindowOptions {
  std::string title;
  gfx::BitmapRef icon;  // none leaves the platform's default
  // In window coordinates (points); nothing fits a portrait window to the screen.
  std::optional<glm::ivec2> size;
};

}  // namespace engine::window
