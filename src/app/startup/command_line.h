#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/startup/service_address.h"

namespace CLI {
class App;
}

namespace app {

struct CommandLine {
  std::filesystem::path dataFolder;
  std::string scene;
  std::optional<ServiceAddress> server;  // none: the game runs the services itself
};

// Reads the flags. Nothing when the program should stop at once: then `exitCode` says how (0 after
// --help or --version, which have printed their text; 2 after a bad flag, with one line on stderr).
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, int& exitCode);

// Runs a program's parser the same way: false when it should stop at once, with `exitCode` set as
// above and the line printed under the parser's name.
bool ParseFlags(CLI::App& parser, int argc, char** argv, int& exitCode);

}  // namespace app
