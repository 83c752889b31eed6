// The game's own work in a frame, up to the list of what to draw but without drawing it: the lobby
// standing, then a four-seat match against the computer from its first roll to its end screen, on a
// manual clock against the stand-in services in this process.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/register_game_types.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/ui_test_device.h"
#include "support/game_driver.h"
#include "support/spread.h"
#include "support/stand_in/online_device.h"
#include "support/stand_in/stand_in_world.h"

int main(int argc, char** argv) {
  CLI::App cli{"Work per frame, drawing aside, in the lobby and in a four-seat match"};
  int lobbySeconds = 60;
  int seats = 4;
  cli.add_option("--lobby-seconds", lobbySeconds, "game time measured in the lobby")->check(CLI::Range(1, 3600));
  cli.add_option("--seats", seats, "seats of the match")->check(CLI::IsMember({2, 4}));
  CLI11_PARSE(cli, argc, argv);
  setenv("ALSOFT_DRIVERS", "null", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("TUMBLEYARD_ASSETS", TUMBLEYARD_ASSETS_DIR, 0);
  setenv("TUMBLEYARD_CONTENT", TUMBLEYARD_CONTENT_DIR, 0);

  // Link delays of nothing: what is measured is this device's frames, not the network's pace.
  testing_support::StandInWorld world(testing_support::StandInWorldOptions{1, 0, 0, "DE"});
  auto screen = std::make_shared<ui_testing::RecordingDisplay>();
  testing_support::OnlineDevice device(world, 1, screen);
  engine::Runtime::Scope scope(device.runtime());
  app::RegisterGameTypes(device.runtime().Types());
  if (!device.runtime().Local<engine::SceneLibrary>().LoadScene("Start")) return 1;

  std::vector<double>* recording = nullptr;
  bench::GameDriver driver(device.runtime(), [&] {
    if (bench::Reading(device.runtime())) {
      device.Step(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return;
    }
    const auto started = std::chrono::steady_clock::now();
    device.Step(1.0 / 60.0);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    if (recording != nullptr) recording->push_back(took.count());
  });
  if (!driver.SignInAsGuest()) {
    std::cerr << "the lobby never came\n";
    return 1;
  }
  driver.Steps(5 * 60);  // the lobby's own start-up work is over

  std::vector<double> lobby;
  recording = &lobby;
  const int presentsBefore = screen->presents;
  driver.Steps(lobbySeconds * 60);
  const int lobbyPresents = screen->presents - presentsBefore;
  recording = nullptr;

  std::vector<double> match;
  const auto measureMatchFrames = [&] { recording = &match; };
  if (!driver.PlayComputerMatch(seats, measureMatchFrames)) {
    std::cerr << "the match did not play to its end\n";
    return 1;
  }
  std::cout << bench::Describe("lobby frame", bench::SpreadOf(lobby))
            << fmt::format(", {} of the frames drawn", lobbyPresents) << "\n";
  // The frames after the end screen came are the lobby's again, and few; they are left in.
  std::cout << bench::Describe(fmt::format("{}-seat match frame", seats), bench::SpreadOf(match)) << "\n";
  return 0;
}
