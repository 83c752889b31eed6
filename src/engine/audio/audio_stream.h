#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/memory_sound_file.h"

namespace engine::audio {

// An encoded sound decoded a chunk at a time, from any frame on. A looped stream runs from its last
// frame straight into its first within one read, so the loop point neither gaps nor clicks.
class AudioStream {
 public:
  // None when the bytes cannot be read or the start lies past the end.
  static std::unique_ptr<AudioStream> Open(std::shared_ptr<const std::string> bytes, std::size_t startFrame, bool loop);
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  int Channels() const { return reader_.info.channels; }
  int SampleRate() const { return reader_.info.samplerate; }

  // Fills whole frames of `out` with samples clamped to [-1, 1] and says how many. Fewer than fit only
  // once a stream played once reaches its end, or its data fails; after that, none.
  std::size_t Read(std::span<float> out);
  bool Ended() const { return ended_; }

 private:
  AudioStream(std::shared_ptr<const std::string> bytes, bool loop);

  std::size_t ReadOnce(float* out, std::size_t frames);
  bool Rewind();

  std::shared_ptr<const std::string> bytes_;
  SoundReader reader_;
  bool loop_;
  bool ended_ = false;
};

}  // namespace engine::audio
