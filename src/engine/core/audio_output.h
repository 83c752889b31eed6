#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Decoded sound: interleaved 32-bit float samples.
struct PcmData {
  int channels = 1;
  int sampleRate = 44100;
  std::vector<float> samples;

  double Seconds() const {
    return channels > 0 && sampleRate > 0 ? static_cast<double>(samples.size()) / channels / sampleRate : 0.0;
  }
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
