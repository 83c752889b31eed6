#pragma once

#include <AL/al.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/al_buffer_cache.h"
#include "engine/audio/al_context.h"
#include "engine/audio/al_stream_queue.h"
#include "engine/audio/periodic_task.h"
#include "engine/audio/voice_ids.h"
#include "engine/core/audio_output.h"

namespace engine::audio {

class OpenAlOutput;

// The output, or why no device could be opened; the caller then plays on through a `SilentOutput`.
struct OpenedOutput {
  std::unique_ptr<OpenAlOutput> output;
  std::string error;
};

// What a voice is doing, as the device reports it.
struct VoiceStatus {
  bool paused = false;
  bool looping = false;
  float volume = 1.0f;
  double offsetSeconds = 0.0;
};

// Sound through OpenAL on a device of its own. Voices come from a fixed pool of sources; a voice that
// has played to its end is reclaimed on the next call. A streamed sound is kept fed by a thread of the
// output's own, which sleeps while no stream plays; every call may come from any thread.
class OpenAlOutput final : public AudioOutput {
 public:
  static constexpr std::size_t kMaxVoices = 32;

  // An empty name asks for the default device.
  static OpenedOutput Open(const std::string& deviceName = {});
  ~OpenAlOutput() override;

  VoiceId Play(const PcmRef& pcm, double offsetSeconds, bool loop, float volume) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;

  std::size_t ActiveVoices();
  std::size_t CachedSounds();
  // None once the voice has ended or was never handed out.
  std::optional<VoiceStatus> Status(VoiceId voice);

 private:
  struct Voice {
    VoiceId id = 0;
    ALuint source = 0;
    PcmRef pcm;
    bool loop = false;
    std::unique_ptr<AlStreamQueue> stream;
  };

  using VoiceIterator = std::vector<Voice>::iterator;

  explicit OpenAlOutput(std::unique_ptr<AlContext> context);

  VoiceId Start(const PcmRef& pcm, double startSeconds, bool loop, float volume);
  bool Attach(Voice& voice, double startSeconds);
  bool HasEnded(Voice& voice);
  bool FeedStreams();
  bool Feed(Voice& voice);
  std::optional<ALuint> AcquireSource();
  void ReclaimFinished();
  void PauseDeviceWhenSilent();
  VoiceIterator Release(VoiceIterator voice);
  void Recycle(Voice& voice);
  VoiceIterator Locate(VoiceId voice);
  Voice* Find(VoiceId voice);

  std::unique_ptr<AlContext> context_;
  std::unique_ptr<AlBufferCache> buffers_;
  std::vector<ALuint> idleSources_;
  std::vector<Voice> voices_;
  std::size_t sourceCount_ = 0;
  VoiceIdSequence ids_;
  std::mutex mutex_;
  // Started with the first stream, and ended before anything it feeds.
  std::unique_ptr<PeriodicTask> feeder_;
};

}  // namespace engine::audio
