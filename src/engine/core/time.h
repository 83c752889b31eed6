#pragma once

#include <cstdint>

namespace engine {

// The clocks of one device as components see them during a frame. Scaled time is game time; unscaled
// ignores the time scale; real time is the device clock since start, whatever the frame is doing.
struct Time {
  double time = 0;      // scaled seconds since start, at the start of this frame
  float deltaTime = 0;  // scaled seconds of this frame (the fixed step inside FixedUpdate)
  double unscaledTime = 0;
  float unscaledDeltaTime = 0;
  double realtimeSinceStartup = 0;
  double fixedTime = 0;          // scaled time of the last fixed step
  float fixedDeltaTime = 0.02f;  // length of a fixed step, scaled seconds
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;  // a stalled frame advances game time by at most this
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace engine
