#pragma once

#include <filesystem>

#include "engine/gfx/bitmap.h"

namespace engine::window {

// False when the bitmap is empty or the file cannot be written.
bool WritePng(const gfx::Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace engine::window
