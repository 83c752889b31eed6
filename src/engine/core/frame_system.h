#pragma once

namespace engine {

// Engine services that run once per frame beside the components (tweens, figures, canvases, sound).
// They register with the runtime and are called in the order they registered, at these points.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void BeforeUpdate() {}  // after input arrived, before any component updates
  virtual void AfterUpdate() {}   // after Update and the routines it resumes
  virtual void Render() {}        // after LateUpdate: lay out, and draw if anything changed
  virtual void EndOfFrame() {}    // after the end-of-frame routines
};

}  // namespace engine
