#include "support/game_driver.h"

#include <chrono>

#include "engine/scene/scene_library.h"
#include "support/game_screens.h"

namespace bench {

namespace {

constexpr int kPerSecond = 60;
constexpr int kScreenChange = 120 * kPerSecond;  // a bound for any screen to come
constexpr int kEntrance = kPerSecond;            // a screen answers taps once its entrance has played
constexpr int kWholeMatch = 3600 * kPerSecond;   // a match left to itself ends well within an hour
constexpr auto kReadingBound = std::chrono::minutes(2);

}  // namespace

void GameDriver::Steps(int frames) {
  for (int frame = 0; frame < frames; ++frame) step_();
}

bool Reading(engine::Runtime& runtime) { return runtime.Local<engine::SceneLibrary>().Loading(); }

bool GameDriver::StepUntil(const Condition& done, int frames) {
  // Frames while a scene is read count against real time rather than the bound.
  const auto readingUntil = std::chrono::steady_clock::now() + kReadingBound;
  for (int frame = 0; frame < frames;) {
    if (done(runtime_)) return true;
    const bool reading = Reading(runtime_);
    if (reading && std::chrono::steady_clock::now() > readingUntil) return false;
    step_();
    if (!reading) ++frame;
  }
  return done(runtime_);
}

bool GameDriver::SignInAsGuest() {
  if (!StepUntil(LoginShown, kScreenChange)) return false;
  Steps(kEntrance);
  if (!Click(runtime_, "login.login-guest")) return false;
  if (!StepUntil(LobbyShown, kScreenChange)) return false;
  Steps(kEntrance);
  return true;
}

bool GameDriver::PlayComputerMatch(int seats, const std::function<void()>& eachMatchFrame) {
  if (!LaunchComputerMatch(runtime_, seats)) return false;
  if (!StepUntil(MatchStarted, kScreenChange)) return false;
  const auto ended = [&eachMatchFrame](engine::Runtime& runtime) {
    if (eachMatchFrame) eachMatchFrame();
    return EndShown(runtime);
  };
  if (!StepUntil(ended, kWholeMatch)) return false;
  Steps(kEntrance);
  LeaveEndScreen(runtime_);
  if (!StepUntil([](engine::Runtime& runtime) { return LobbyShown(runtime) && !MatchShown(runtime); }, kScreenChange))
    return false;
  Steps(kEntrance);
  return true;
}

}  // namespace bench
