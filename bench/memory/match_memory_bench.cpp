// Resident memory of the game as its program runs it, real window, software OpenGL and the services
// inside it, through computer matches one after another: within a match, and back in the lobby after each.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "support/game_driver.h"
#include "support/process_figures.h"
#include "support/real_game.h"

namespace {

// The random suffix gives each run a data folder of its own. SignInAsGuest waits for the login
// screen, and a folder that already holds a signed-in player would lead to the lobby instead.
std::filesystem::path FreshFolder() {
  auto folder = std::filesystem::temp_directory_path() / fmt::format("tumbleyard-memory-{}", std::random_device{}());
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Resident memory in computer matches played one after another"};
  int matches = 50;
  int seats = 2;
  double step = 1.0 / 60.0;
  cli.add_option("--matches", matches, "matches in a row")->check(CLI::Range(1, 1000));
  cli.add_option("--seats", seats, "seats of each match")->check(CLI::IsMember({2, 4}));
  cli.add_option("--step", step, "game seconds a frame advances")->check(CLI::Range(0.001, 0.5));
  CLI11_PARSE(cli, argc, argv);

  const auto folder = FreshFolder();
  int failed = 0;
  // The game and its driver live inside this block, so they are destroyed before the folder under
  // them is removed, also when something throws.
  try {
    auto clock = std::make_shared<engine::ManualClock>();
    bench::RealGame game(folder, clock);
    bench::GameDriver driver(game.runtime(), [&] {
      // While a scene is read on its thread the clock stands still, or game time would run ahead
      // of the reading. The short sleep leaves that thread room to work.
      if (bench::Reading(game.runtime())) {
        game.runtime().Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return;
      }
      // The driver counts its bounds in frames, so the step decides how much game time they cover:
      // 60 frames are one second at the default step and 30 seconds at 0.5.
      clock->Advance(step);
      game.runtime().Frame();
    });
    if (!driver.SignInAsGuest()) throw std::runtime_error("the lobby never came");
    std::cout << fmt::format("lobby before the first match: {:.1f} MiB ({:.1f} MiB of it in use on the heap)\n",
                             bench::ResidentMiB(), bench::HeapInUseMiB());
    double firstLobby = 0;
    double lastLobby = 0;
    for (int match = 1; match <= matches; ++match) {
      double inMatch = 0;
      // PlayComputerMatch calls this each time it checks for the end of the match, so the figure
      // is the highest of those readings. Growth that comes and goes between two checks shows only
      // in the process-wide peak printed last.
      const auto sample = [&inMatch] { inMatch = std::max(inMatch, bench::ResidentMiB()); };
      if (!driver.PlayComputerMatch(seats, sample)) {
        std::cout << fmt::format("match {}: did not play to its end\n", match);
        ++failed;
        // The next match can only be launched from the lobby, and a match that failed may have
        // stopped on another screen.
        break;
      }
      lastLobby = bench::ResidentMiB();
      // The baseline is the lobby after the first match, so what that match loads and keeps does
      // not count as growth. With 400 MiB here and 412 MiB at the end, the last line reports +12.0
      // MiB; a single match reports +0.0.
      if (match == 1) firstLobby = lastLobby;
      std::cout << fmt::format(
          "match {}: at most {:.1f} MiB in the match, {:.1f} MiB back in the lobby ({:.1f} MiB of it in use on the "
          "heap)\n",
          match, inMatch, lastLobby, bench::HeapInUseMiB());
      // A long run then shows each match as it finishes, also when the output goes to a file or a
      // pipe.
      std::cout.flush();
    }
    std::cout << fmt::format(
        "peak {:.1f} MiB; lobby after match 1 {:.1f} MiB, after the last {:.1f} MiB: {:+.1f} MiB\n",
        bench::PeakResidentMiB(), firstLobby, lastLobby, lastLobby - firstLobby);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    failed = 1;
  }
  std::error_code ignored;
  // The overload with an error code does not throw on a failed removal, so clean-up cannot change
  // the result.
  std::filesystem::remove_all(folder, ignored);
  return failed == 0 ? 0 : 1;
}
