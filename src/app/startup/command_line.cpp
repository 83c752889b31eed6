/*
 * Declares the game's flags, has ParseFlags read them, and turns the raw texts into a CommandLine.
 * The options are bound to local variables that the parser fills in, so their values count only
 * after ParseFlags has returned true. On success exitCode is left untouched.
 */
#include "app/startup/command_line.h"

#include <iostream>

#include <CLI/CLI.hpp>

#include "server/hosting/program_folders.h"

namespace app {

std::optional<CommandLine> ParseCommandLine(int argc, char** argv, int& exitCode) {
  CommandLine line;
  CLI::App parser("Tumbleyard: Ludo for two or four players.", "tumbleyard");
  parser.set_version_flag("--version", std::string("tumbleyard ") + TUMBLEYARD_VERSION);
  std::string dataFolder;
  parser.add_option("--data-dir", dataFolder,
                    "Where the game keeps what it stores (default: $XDG_DATA_HOME/tumbleyard)");
  parser.add_option("--scene", line.scene, "Open this scene instead of the game's first one");
  std::string server;
  parser.add_option("--server", server, "Meet others at this server, as tumbleyard-server prints it: HOST:PORT#PIN");
  if (!ParseFlags(parser, argc, argv, exitCode)) return std::nullopt;
  if (!server.empty()) {
    // The parser accepts any text here, so the form is checked afterwards and a bad address ends
    // like a bad flag, with code 2.
    line.server = ServiceAddress::Parse(server);
    if (!line.server) {
      std::cerr << "tumbleyard: --server " << server << ": not an address of the form HOST:PORT#PIN\n";
      exitCode = 2;
      return std::nullopt;
    }
  }
  line.dataFolder =
      dataFolder.empty() ? server::hosting::DefaultDataFolder("tumbleyard") : std::filesystem::path(dataFolder);
  return line;
}

bool ParseFlags(CLI::App& parser, int argc, char** argv, int& exitCode) {
  try {
    parser.parse(argc, argv);
    return true;
  } catch (const CLI::CallForHelp&) {
    // Help and version requests are exceptions derived from ParseError, so they must be caught
    // before it; otherwise --help would end as an error.
    std::cout << parser.help();
    exitCode = 0;
  } catch (const CLI::CallForVersion&) {
    std::cout << parser.version() << "\n";
    exitCode = 0;
  } catch (const CLI::ParseError& error) {
    std::cerr << parser.get_name() << ": " << error.what() << " (see --help)\n";
    exitCode = 2;
  }
  return false;
}

}  // namespace app
