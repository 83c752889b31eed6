#pragma once

#include <filesystem>

namespace server::hosting {

// Where a folder that ships with the game (assets, content) is found: the environment variable,
// when it names one; else beside the installed program, so that an install works from any prefix;
// else the source tree that the program was built from.
std::filesystem::path ShippedFolder(const char* variable, const char* name);

// Where a program keeps what it stores when no folder is given: $XDG_DATA_HOME/NAME, by default
// ~/.local/share/NAME.
std::filesystem::path DefaultDataFolder(const char* name);

}  // namespace server::hosting
