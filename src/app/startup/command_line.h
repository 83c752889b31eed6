#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct CommandLine {
  std::filesystem::path dataFolder;
  std::string scene;
};

// Reads the flags. Nothing when the program should stop at once: then `exitCode` says how (0 after
// --help or --version, which have printed their text; 2 after a bad flag, with one line on stderr).
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, int& exitCode);

}  // namespace app
