#pragma once

#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/handle.h"

namespace engine {

class AudioSource;
class Runtime;

// Ends the sources of one device whose clips have played out, before the updates of each frame.
// Reach it through `runtime.Local<AudioSourceSystem>()`.
class AudioSourceSystem final : public FrameSystem {
 public:
  explicit AudioSourceSystem(Runtime& runtime);
  ~AudioSourceSystem() override;
  AudioSourceSystem(const AudioSourceSystem&) = delete;
  AudioSourceSystem& operator=(const AudioSourceSystem&) = delete;

  void Track(AudioSource& source);
  void BeforeUpdate() override;
  // When the first clip plays out, so that it ends on time.
  double NextFrameDue() const override;
  // A minimised game is silent, as a phone's game in the background is: what plays is paused, and
  // only that resumes when the window comes back.
  void OnApplicationPause(bool paused) override;

 private:
  Runtime& runtime_;
  std::vector<Handle<AudioSource>> sources_;
  std::vector<Handle<AudioSource>> heldWhileMinimised_;
};

}  // namespace engine
