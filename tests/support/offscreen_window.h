#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/display.h"
#include "engine/gfx/bitmap.h"

namespace testing_support {

// A real window drawn through OpenGL without an X server; the test fails when none opens.
std::unique_ptr<engine::Display> OffscreenWindow(const std::string& title, glm::ivec2 size);

// The picture is kept as <name>.png in the folder that TUMBLEYARD_SCREENSHOTS names, when it names one.
void KeepScreenshot(const engine::gfx::Bitmap& shot, const std::string& name);

}  // namespace testing_support
