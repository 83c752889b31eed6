#include "engine/core/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/core/runtime.h"

namespace engine {

void RunMainLoop(Runtime& runtime, const MainLoopOptions& options) {
  const Clock& clock = *runtime.GetWorld().clock;
  const Display* display = runtime.GetWorld().display.get();
  while (!runtime.QuitRequested()) {
    double started = clock.Seconds();
    runtime.Frame();
    bool visible = display != nullptr && display->Visible();
    double period = 1.0 / (visible ? options.framesPerSecond : options.hiddenFramesPerSecond);
    double remaining = period - (clock.Seconds() - started);
    if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
  }
}

}  // namespace engine
