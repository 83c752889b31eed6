#include "engine/core/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/runtime.h"

namespace engine {
namespace {

void Sleep(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

void RunMainLoop(Runtime& runtime, const MainLoopOptions& options) {
  const Clock& clock = *runtime.GetWorld().clock;
  Display* display = runtime.GetWorld().display.get();
  while (!runtime.QuitRequested()) {
    double started = clock.Seconds();
    runtime.Frame();
    if (runtime.QuitRequested()) return;
    bool visible = display != nullptr && display->Visible();
    double period = 1.0 / (visible ? options.framesPerSecond : options.hiddenFramesPerSecond);
    // Input that comes within the period waits for its end, so that a stream of events cannot run
    // frames faster than the cap.
    Sleep(period - (clock.Seconds() - started));
    double idle = std::min(runtime.SecondsUntilFrameDue(), options.longestWaitSeconds - period);
    if (idle <= 0) continue;
    if (display != nullptr) {
      display->WaitForEvent(idle);
    } else {
      Sleep(idle);
    }
  }
}

}  // namespace engine
