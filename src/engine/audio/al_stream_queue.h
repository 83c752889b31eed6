#pragma once

#include <AL/al.h>

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/core/audio_output.h"

namespace engine::audio {

// Feeds one source from a decoding stream through a small ring of buffers, each refilled once the
// source has played it. The source itself never loops: the stream does, so the queue runs on across
// the loop point. Every call needs the owning context current.
class AlStreamQueue {
 public:
  static constexpr std::size_t kBuffers = 4;
  // About a fifth of a second each at 44.1 kHz, so the ring holds most of a second ahead.
  static constexpr std::size_t kBufferFrames = 8192;

  // Queues the first chunks on `source`, which must hold nothing. None when the sound cannot stream.
  static std::unique_ptr<AlStreamQueue> Start(ALuint source, const PcmData& pcm, std::size_t startFrame, bool loop,
                                              bool floatSamples);
  // Leaves the source stopped and empty.
  ~AlStreamQueue();
  AlStreamQueue(const AlStreamQueue&) = delete;
  AlStreamQueue& operator=(const AlStreamQueue&) = delete;

  // Refills the buffers the source has played and restarts a source that ran dry while the stream
  // went on. False once the stream has ended and the source has played all of it.
  bool Refill();
  // Where in the sound the source is.
  double PlayedSeconds() const;

 private:
  AlStreamQueue(ALuint source, std::unique_ptr<AudioStream> stream, std::size_t startFrame, std::size_t totalFrames,
                bool floatSamples);

  void FillFree();
  bool Queue(ALuint buffer);
  void UnqueuePlayed();

  ALuint source_;
  std::unique_ptr<AudioStream> stream_;
  std::size_t totalFrames_;
  bool floatSamples_;
  std::array<ALuint, kBuffers> buffers_{};
  std::vector<ALuint> free_;
  std::deque<std::size_t> queuedFrames_;
  std::size_t headFrame_;  // where in the sound the oldest queued buffer begins
  std::vector<float> chunk_;
};

}  // namespace engine::audio
