// The stand-in for the outside services, alone, so that several devices meet on it.
#include <signal.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "server/hosting/program_folders.h"
#include "server/hosting/stand_in_server.h"

namespace {

constexpr const char* kVersion = "0.1.0";

struct Options {
  std::filesystem::path dataFolder;
  std::string host = "127.0.0.1";
  int port = 0;
  std::string country;
};

// "HOST:PORT"; the host may be a bracketed IPv6 address.
std::string ParseListen(const std::string& text, Options& options) {
  // The last colon splits the text, because an IPv6 host has colons of its own: "[::1]:8080"
  // splits at index 5 into "[::1]" and "8080", and the brackets are then cut off. The result is
  // empty on success and otherwise names the problem.
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return "expected HOST:PORT";
  std::string host = text.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const std::string port = text.substr(colon + 1);
  // std::stoi runs last: by then the text is one to five digits, at most 99999, so the conversion
  // cannot throw.
  if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos ||
      std::stoi(port) > 65535) {
    return "the port must be a number from 0 to 65535";
  }
  // Written after all the checks, so a refused text leaves the options as they were.
  options.host = host;
  options.port = std::stoi(port);
  return {};
}

int Fail(const std::string& line) {
  std::fprintf(stderr, "tumbleyard-server: %s\n", line.c_str());
  return 1;
}

int Serve(const Options& options) {
  // Signals are taken by the main thread alone, so every thread started below inherits the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // A blocked signal stays pending, so a stop request that arrives while the server is starting is
  // still picked up by sigwait below.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  server::hosting::StandInOptions standIn;
  standIn.dataFolder = options.dataFolder;
  standIn.contentFolder = server::hosting::ShippedFolder("TUMBLEYARD_CONTENT", "content");
  standIn.host = options.host;
  standIn.port = options.port;
  standIn.country = options.country;
  server::hosting::StandInServer server(std::move(standIn));
  std::printf("%s\n", server.Address().c_str());
  // Output to a pipe is normally buffered, and the wait below would hold the address back from
  // whoever reads it.
  std::fflush(stdout);

  server.Start();
  int signal = 0;
  sigwait(&stopSignals, &signal);
  server.Stop();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("The stand-in for Tumbleyard's outside services", "tumbleyard-server");
  Options options;
  // Set before parsing, since an option that is not given leaves its variable alone.
  options.dataFolder = server::hosting::DefaultDataFolder("tumbleyard-server");
  std::string listen = "127.0.0.1:0";
  app.add_option("--data-dir", options.dataFolder, "where the accounts and the server key are kept");
  app.add_option("--listen", listen, "HOST:PORT to answer on; port 0 takes a free one")->capture_default_str();
  app.add_option("--country", options.country, "the two-letter country the geo lookup answers (default: the locale's)");
  app.set_version_flag("--version", kVersion);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForVersion& version) {
    return app.exit(version);
  } catch (const CLI::ParseError& error) {
    return Fail(std::string(error.what()) + " (see --help)");
  }
  if (const std::string problem = ParseListen(listen, options); !problem.empty()) {
    return Fail("--listen " + listen + ": " + problem);
  }
  // A failure to build or start the server becomes one line on stderr and exit code 1.
  try {
    return Serve(options);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
}
