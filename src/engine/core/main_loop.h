#pragma once

namespace engine {

class Runtime;

struct MainLoopOptions {
  double framesPerSecond = 60;        // the cap where the display does not wait for vertical sync
  double hiddenFramesPerSecond = 20;  // while minimised the game goes on, undrawn, more slowly
};

// Runs frames until the runtime is asked to quit, sleeping out the rest of each frame's period, so
// that a display without vertical sync is capped and an idle game costs little.
void RunMainLoop(Runtime& runtime, const MainLoopOptions& options = {});

}  // namespace engine
