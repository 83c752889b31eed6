// Plays whole matches between whole games, each device a runtime of its own on a manual clock,
// against the stand-in services in this process, and names every invariant that a seed breaks.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "sim/room_trace.h"
#include "sim/scenario.h"
#include "sim/sim_match.h"

int main(int argc, char** argv) {
  CLI::App cli{"Plays whole matches without a display and checks what every device showed"};
  std::uint64_t seed = 1;
  int matches = 1;
  bool faults = false;
  std::optional<std::string> trace;
  cli.add_option("--seed", seed, "seed of the first match; the next ones take the seeds after it");
  cli.add_option("--matches", matches, "matches to play")->check(CLI::PositiveNumber);
  cli.add_flag("--faults", faults, "drop links and make players leave");
  cli.add_option("--trace", trace, "write what the rooms did, as JSON lines");
  CLI11_PARSE(cli, argc, argv);
  // Nothing is drawn or heard; the game's files are the ones it was built from.
  setenv("ALSOFT_DRIVERS", "null", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("TUMBLEYARD_ASSETS", TUMBLEYARD_ASSETS_DIR, 0);
  setenv("TUMBLEYARD_CONTENT", TUMBLEYARD_CONTENT_DIR, 0);

  sim::RoomTrace rooms(trace);
  int broken = 0;
  double deviceSeconds = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int match = 0; match < matches; ++match) {
    const sim::Scenario scenario = sim::ScenarioFor(seed + static_cast<std::uint64_t>(match), faults);
    sim::SimMatch play(scenario, rooms);
    const sim::Findings findings = play.Run();
    deviceSeconds += play.SimulatedSeconds() * static_cast<double>(scenario.devices.size());
    std::cout << fmt::format("seed {}: {}: {}\n", scenario.seed, sim::Describe(scenario),
                             findings.Empty() ? "ok" : "BROKEN");
    for (const std::string& finding : findings.List())
      std::cout << fmt::format("  seed {}: {}\n", scenario.seed, finding);
    std::cout.flush();
    if (!findings.Empty()) ++broken;
  }
  // The pace of the simulation itself: seconds of game time that its devices lived, per second it ran.
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  std::cout << fmt::format("pace: {:.0f} simulated device-seconds in {:.2f} s: {:.0f} per second\n", deviceSeconds,
                           took.count(), deviceSeconds / took.count());
  std::cout << fmt::format("{} passed, {} failed\n", matches - broken, broken);
  return broken == 0 ? 0 : 1;
}
