#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/display.h"
#include "engine/gfx/bitmap.h"

namespace testing_support {

// A real window drawn through OpenGL without an X server; the test fails when none opens.
std::unique_ptr<engine::Display> OffscreenWindow(const std::string& title, glm::ivec2 size);

struct Rgb {
  int r, g, b;
};

// The pixel of a picture of the whole window at a place of the 1080 x 1920 canvas, for windows that
// show the canvas whole.
Rgb CanvasPixel(const engine::gfx::Bitmap& shot, glm::vec2 canvas);

// The picture is kept as <name>.png in the folder that TUMBLEYARD_SCREENSHOTS names, when it names one.
void KeepScreenshot(const engine::gfx::Bitmap& shot, const std::string& name);

}  // namespace testing_support
