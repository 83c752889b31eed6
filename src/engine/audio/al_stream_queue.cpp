/*
 * Keeps an OpenAL source supplied with decoded audio. Starting the queue fills the free buffers
 * from the stream; each later refill first takes back the buffers already played, then fills and
 * queues them again. The frame counts of queued buffers are kept in the same order as the source's
 * queue, and from them comes the position in the sound.
 */
#include "engine/audio/al_stream_queue.h"

#include <algorithm>

#include "engine/audio/al_buffer_upload.h"

namespace engine::audio {

namespace {

ALint SourceInt(ALuint source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

}  // namespace

std::unique_ptr<AlStreamQueue> AlStreamQueue::Start(ALuint source, const PcmData& pcm, std::size_t startFrame,
                                                    bool loop, bool floatSamples) {
  // Refusing a start at or past the end also ensures that the total, used as a modulus later, is
  // not zero.
  if (!pcm.IsStreamed() || startFrame >= pcm.encodedFrames) return nullptr;
  auto stream = AudioStream::Open(pcm.encoded, startFrame, loop);
  if (!stream) return nullptr;
  alGetError();
  std::unique_ptr<AlStreamQueue> queue(
      new AlStreamQueue(source, std::move(stream), startFrame, pcm.encodedFrames, floatSamples));
  queue->FillFree();
  // On this failure the queue's destructor stops and empties the source again.
  if (alGetError() != AL_NO_ERROR || queue->queuedFrames_.empty()) return nullptr;
  return queue;
}

AlStreamQueue::AlStreamQueue(ALuint source, std::unique_ptr<AudioStream> stream, std::size_t startFrame,
                             std::size_t totalFrames, bool floatSamples)
    : source_(source),
      stream_(std::move(stream)),
      totalFrames_(totalFrames),
      floatSamples_(floatSamples),
      headFrame_(startFrame),
      chunk_(kBufferFrames * static_cast<std::size_t>(stream_->Channels())) {
  alGenBuffers(static_cast<ALsizei>(kBuffers), buffers_.data());
  free_.assign(buffers_.begin(), buffers_.end());
  alSourcei(source_, AL_LOOPING, AL_FALSE);
}

AlStreamQueue::~AlStreamQueue() {
  // OpenAL refuses to delete buffers that are attached to a source, so it is stopped and emptied
  // first.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteBuffers(static_cast<ALsizei>(kBuffers), buffers_.data());
}

bool AlStreamQueue::Refill() {
  UnqueuePlayed();
  FillFree();
  if (queuedFrames_.empty()) return false;
  // A source stops by itself when its queue runs dry, and queueing more buffers does not start it
  // again.
  if (SourceInt(source_, AL_SOURCE_STATE) == AL_STOPPED) alSourcePlay(source_);
  return true;
}

// A buffer leaves free_ only after it was queued, so one that could not be filled remains for a
// later call.
void AlStreamQueue::FillFree() {
  while (!free_.empty() && !stream_->Ended() && Queue(free_.back())) free_.pop_back();
}

bool AlStreamQueue::Queue(ALuint buffer) {
  const std::size_t frames = stream_->Read(chunk_);
  // The last chunk may be short, and only its real part is uploaded: 1000 stereo frames are 2000
  // samples.
  const std::size_t samples = frames * static_cast<std::size_t>(stream_->Channels());
  if (frames == 0) return false;
  if (!UploadSamples(buffer, std::span(chunk_).first(samples), stream_->Channels(), stream_->SampleRate(),
                     floatSamples_)) {
    return false;
  }
  alSourceQueueBuffers(source_, 1, &buffer);
  queuedFrames_.push_back(frames);
  return true;
}

void AlStreamQueue::UnqueuePlayed() {
  for (ALint played = SourceInt(source_, AL_BUFFERS_PROCESSED); played > 0 && !queuedFrames_.empty(); --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    // Wraps at the end of a looping sound: with 100000 frames in all, a head at 98304 and a buffer
    // of 8192 frames, the next buffer begins at 6496.
    headFrame_ = (headFrame_ + queuedFrames_.front()) % totalFrames_;
    queuedFrames_.pop_front();
    free_.push_back(buffer);
  }
}

double AlStreamQueue::PlayedSeconds() const {
  // OpenAL counts this offset from the start of the queue, including played buffers not yet
  // unqueued, so it belongs on top of headFrame_.
  const auto offset = static_cast<std::size_t>(std::max(SourceInt(source_, AL_SAMPLE_OFFSET), 0));
  return static_cast<double>((headFrame_ + offset) % totalFrames_) / stream_->SampleRate();
}

}  // namespace engine::audio
