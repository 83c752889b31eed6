#pragma once

#include <limits>

namespace engine {

// A real time (seconds since the runtime started) at which no frame is needed.
inline constexpr double kNoFrameDue = std::numeric_limits<double>::infinity();

// Engine services that run once per frame beside the components (tweens, figures, canvases, sound).
// They register with the runtime and are called in the order they registered, at these points.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void BeforeUpdate() {}  // after input arrived, before any component updates
  virtual void AfterUpdate() {}   // after Update and the routines it resumes
  virtual void Render() {}        // after LateUpdate: lay out, and draw if anything changed
  virtual void EndOfFrame() {}    // after the end-of-frame routines
  // The real time by which this system next has work, asked after each frame; a time already past
  // asks for the next frame as soon as the frame cap allows. An idle game sleeps until the earliest.
  virtual double NextFrameDue() const { return kNoFrameDue; }
  // The window was minimised (true) or brought back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
};

}  // namespace engine
