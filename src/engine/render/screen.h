#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Runtime;

// The screen's size in pixels: the display's, or without one the size the canvas was fitted to.
glm::ivec2 ScreenPixels(const Runtime& runtime);

}  // namespace engine
