#pragma once

#include <functional>

#include "engine/core/runtime.h"

namespace bench {

// True while a scene is read on its thread: a frame then should not move a manual clock on, since the
// reading takes real time.
bool Reading(engine::Runtime& runtime);

// A player who goes through the game's real screens, one frame at a time through the given step, on
// the runtime current while it plays.
class GameDriver {
 public:
  using Condition = std::function<bool(engine::Runtime&)>;

  GameDriver(engine::Runtime& runtime, std::function<void()> step) : runtime_(runtime), step_(std::move(step)) {}

  void Steps(int frames);
  // Frames until the condition holds, at most the given number of them; false when it never did.
  bool StepUntil(const Condition& done, int frames);
  // From the first scene through the guest sign-in to the lobby.
  bool SignInAsGuest();
  // From the lobby through a computer match, left to play itself on its turn clocks, to the lobby again.
  // The hook runs after each frame of the match.
  bool PlayComputerMatch(int seats, const std::function<void()>& eachMatchFrame = {});

 private:
  engine::Runtime& runtime_;
  std::function<void()> step_;
};

}  // namespace bench
