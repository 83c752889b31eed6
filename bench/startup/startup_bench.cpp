// How soon the game shows its first frame, and a returning player the lobby. Each start is a process of
// its own, timed by this one from the moment it is spawned: loading the program and starting the
// services inside it count.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "support/game_driver.h"
#include "support/game_screens.h"
#include "support/real_game.h"
#include "support/spread.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The child: the game on a real clock at the main loop's pace, telling its parent what it showed.
int RunChild(const std::filesystem::path& folder) {
  // A game that cannot open throws; the exit code of 1 made from it is what Spawn reports as a
  // start that is not ok.
  try {
    bench::RealGame game(folder);
    bool first = true;
    bench::GameDriver driver(game.runtime(), [&] {
      const auto started = Clock::now();
      game.runtime().Frame();
      // The exchange yields true once, so the line is written after the first frame only.
      // std::endl matters: standard output is a pipe here, and an unflushed line would reach the
      // parent late and spoil its timing.
      if (std::exchange(first, false)) std::cout << "frame" << std::endl;
      // The pace is counted from the frame's start: a frame of 5 ms sleeps about 11.7 ms, and one
      // longer than 16.667 ms does not sleep.
      std::this_thread::sleep_until(started + std::chrono::microseconds(16667));
    });
    const auto lobbyOrLogin = [](engine::Runtime& runtime) {
      return bench::LobbyShown(runtime) || bench::LoginShown(runtime);
    };
    // At this pace the bound is about a minute, to which StepUntil does not add the frames spent
    // while a scene is read.
    if (!driver.StepUntil(lobbyOrLogin, 60 * 60)) return 1;
    if (bench::LobbyShown(game.runtime())) {
      std::cout << "lobby" << std::endl;
      driver.Steps(60);
      return 0;
    }
    // A first start: sign in, so that the next start on this folder is a returning player's.
    if (!driver.SignInAsGuest()) return 1;
    std::cout << "signed-in" << std::endl;
    driver.Steps(60);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
}

// An empty time means the child never wrote that line. A first start leaves the lobby empty even
// when it succeeds, because its child writes "signed-in" instead.
struct Start {
  std::optional<double> firstFrame;
  std::optional<double> lobby;
  bool ok = false;
};

double SecondsSince(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Runs this program again as the child, with its standard output on a pipe, and times its lines as
// they arrive. It returns only after the child has ended, so two calls on one folder never
// overlap.
Start Spawn(std::string self, const std::filesystem::path& folder) {
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  std::string flag = "--child";
  std::string where = folder.string();
  // posix_spawn takes writable, null-terminated arguments, so they point into strings that live
  // through the call.
  std::vector<char*> arguments{self.data(), flag.data(), where.data(), nullptr};
  Start start;
  pid_t child = 0;
  // Read before the spawn, so that creating the process and loading the program count.
  const auto spawned = Clock::now();
  const int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (failed != 0) {
    ::close(pipe[0]);
    return {};
  }
  FILE* lines = ::fdopen(pipe[0], "r");
  char buffer[64];
  // The loop ends when no write end of the pipe is open any more. That is why the parent closed
  // its own copy above; otherwise it would wait here after the child had exited.
  while (std::fgets(buffer, sizeof buffer, lines) != nullptr) {
    const std::string line(buffer);
    // fgets keeps the line break, so it is part of the comparison. Other output of the game
    // matches neither line and is passed over.
    if (line == "frame\n") start.firstFrame = SecondsSince(spawned);
    if (line == "lobby\n") start.lobby = SecondsSince(spawned);
  }
  // This also closes the descriptor the stream was opened on.
  std::fclose(lines);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal has no exit code and counts as failed.
  start.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return start;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Time to the first frame, and to the lobby of a returning player"};
  int runs = 5;
  std::optional<std::filesystem::path> child;
  cli.add_option("--runs", runs, "first starts, each followed by a returning start")->check(CLI::Range(1, 100));
  // The empty group keeps this option out of the help text; Spawn is what passes it.
  cli.add_option("--child", child, "be the game started on this data folder")->group("");
  CLI11_PARSE(cli, argc, argv);
  if (child) return RunChild(*child);

  // The link names the running program whatever the working directory or argv[0] is.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<double> firstFrames;
  std::vector<double> lobbies;
  for (int run = 0; run < runs; ++run) {
    const auto folder =
        std::filesystem::temp_directory_path() / fmt::format("tumbleyard-startup-{}", std::random_device{}());
    // The order matters: the first start signs in and leaves that in the folder, and the second
    // then finds it and goes to the lobby.
    const Start fresh = Spawn(self, folder);
    const Start returning = Spawn(self, folder);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (!fresh.ok || !returning.ok || !fresh.firstFrame || !returning.firstFrame || !returning.lobby) {
      std::cerr << fmt::format("run {}: a start failed\n", run);
      return 1;
    }
    // First frames of both kinds go into one set, while only the returning start gives a lobby
    // time: five runs make ten samples and five. A time of 0.85 s is stored as 850 ms.
    firstFrames.push_back(*fresh.firstFrame * 1000);
    firstFrames.push_back(*returning.firstFrame * 1000);
    lobbies.push_back(*returning.lobby * 1000);
  }
  std::cout << bench::Describe("first frame", bench::SpreadOf(firstFrames)) << "\n";
  std::cout << bench::Describe("returning player's lobby", bench::SpreadOf(lobbies)) << "\n";
  return 0;
}
