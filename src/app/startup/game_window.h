#pragma once

#include <filesystem>
#include <string>

#include "engine/core/world.h"

namespace app {

// The outside world of the game on this computer: its window, its sound, its assets and data. Without
// a window the world has no display and the error says why.
engine::World OpenGameWorld(const std::filesystem::path& dataFolder, std::string& error);

}  // namespace app
