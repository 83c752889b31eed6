#pragma once

namespace engine {

class Runtime;

struct MainLoopOptions {
  double framesPerSecond = 60;        // the cap where the display does not wait for vertical sync
  double hiddenFramesPerSecond = 20;  // while minimised the game goes on, undrawn, more slowly
  // The longest sleep between frames, also when nothing says it is due: what still polls in its
  // update keeps a pace, and game time, which a frame advances by a third of a second at most, keeps up.
  double longestWaitSeconds = 0.25;
};

// Runs frames until the runtime is asked to quit. Between frames it sleeps out the rest of the
// frame's period, so that a display without vertical sync is capped, and then on until the next
// frame is due or input arrives, so that a game on which nothing moves costs little.
void RunMainLoop(Runtime& runtime, const MainLoopOptions& options = {});

}  // namespace engine
