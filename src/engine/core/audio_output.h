#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound: interleaved 32-bit float samples, or, for a long one, its encoded bytes, which the output
// decodes a little at a time as it plays, so that the sound never lies in memory whole.
struct PcmData {
  int channels = 1;
  int sampleRate = 44100;
  std::vector<float> samples;
  // When set, `samples` is empty and `encodedFrames` is the sound's length.
  std::shared_ptr<const std::string> encoded;
  std::size_t encodedFrames = 0;

  bool IsStreamed() const { return encoded != nullptr; }
  std::size_t Frames() const {
    if (IsStreamed()) return encodedFrames;
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
  }
  double Seconds() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
};
using PcmRef = std::shared_ptr<const PcmData>;

using VoiceId = std::uint32_t;

// Where sound goes. The engine decides what plays and from which offset, on its own clock; the output
// only mirrors that, so timing is the same whether a device is there or not.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Starts the sound at an offset in seconds; looped sounds wrap. Returns 0 when nothing can play.
  virtual VoiceId Play(const PcmRef& pcm, double offsetSeconds, bool loop, float volume) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
};

}  // namespace engine
