/*
 * Turns play requests into OpenAL sources, each taken from a pool and given either a cached buffer
 * or a queue of decoded chunks. Callers and the feeder thread share the voice list under one
 * mutex, and hold an AlContext::Current while they use OpenAL. Ended voices are noticed when a
 * later call or pass looks at them, and their sources then wait in the idle list for the next
 * Play. The device is set to rest when a stop or pause leaves nothing playing, and set going again
 * when a voice starts or resumes.
 */
#include "engine/audio/openal_output.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>

#include "engine/audio/start_offset.h"

namespace engine::audio {

namespace {

// Well within what the stream queue holds ahead, even when the machine is busy.
constexpr std::chrono::milliseconds kFeedPeriod{100};

// NaN is tested first because std::max(NaN, 0) gives NaN back. There is no upper limit here.
float Gain(float volume) { return std::isnan(volume) ? 0.0f : std::max(volume, 0.0f); }

ALint SourceState(ALuint source) {
  // This value stands if the query fails, so such a source counts as stopped.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

// A whole frame, not seconds: a float offset rounded up to the very end of a loop would be refused.
ALint FrameOffset(const PcmData& pcm, double startSeconds) {
  // There must be at least one frame, or the clamp's bounds would cross; StartOffset has already
  // refused empty sounds. At 44100 Hz, 0.5 s gives frame 22050, and a start that lands on the
  // frame count is moved back to the last frame.
  const auto frames = static_cast<ALint>(pcm.Frames());
  return std::clamp(static_cast<ALint>(std::floor(startSeconds * pcm.sampleRate)), 0, frames - 1);
}

// OpenAL refuses a new buffer on a playing source, so the stop comes first. Setting buffer 0
// detaches what the source held, without which those buffers could not be deleted.
void Silence(ALuint source) {
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
}

}  // namespace

OpenedOutput OpenAlOutput::Open(const std::string& deviceName) {
  OpenedOutput opened;
  auto context = AlContext::Open(deviceName, opened.error);
  // The constructor is private, so std::make_unique could not call it.
  if (context) opened.output.reset(new OpenAlOutput(std::move(context)));
  return opened;
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<AlContext> context)
    : context_(std::move(context)), buffers_(std::make_unique<AlBufferCache>(context_->HasFloatSamples())) {}

OpenAlOutput::~OpenAlOutput() {
  // Joins the feeder's thread before the voices go. The mutex must not be held here: a pass under
  // way needs it to finish, and the join would wait for ever.
  feeder_.reset();
  const AlContext::Current current(*context_);
  for (Voice& voice : voices_) Recycle(voice);
  for (ALuint source : idleSources_) alDeleteSources(1, &source);
  // Last, once no source holds a buffer, and while the context is still there.
  buffers_.reset();
}

VoiceId OpenAlOutput::Play(const PcmRef& pcm, double offsetSeconds, bool loop, float volume) {
  const auto start = StartOffset(pcm.get(), offsetSeconds, loop);
  if (!start) return 0;
  const std::lock_guard lock(mutex_);
  const AlContext::Current current(*context_);
  // Ended voices give back their sources first, so a full pool can still serve this request.
  ReclaimFinished();
  buffers_->Sweep();
  return Start(pcm, *start, loop, volume);
}

VoiceId OpenAlOutput::Start(const PcmRef& pcm, double startSeconds, bool loop, float volume) {
  const auto source = AcquireSource();
  if (!source) return 0;
  Voice voice{0, *source, pcm, loop, nullptr};
  if (!Attach(voice, startSeconds)) {
    Recycle(voice);
    return 0;
  }
  // Clears any older error, so that the check after alSourcePlay speaks for this start alone.
  alGetError();
  alSourcef(voice.source, AL_GAIN, Gain(volume));
  context_->SetDevicePaused(false);
  alSourcePlay(voice.source);
  if (alGetError() != AL_NO_ERROR) {
    Recycle(voice);
    return 0;
  }
  voice.id = ids_.Next();
  // Tested before the move below empties the voice. The feeder may wake at once, but its pass
  // waits for the mutex that Play holds, and so finds the voice in the list.
  if (voice.stream) feeder_->Wake();
  voices_.push_back(std::move(voice));
  return voices_.back().id;
}

// Gives the source what it plays: the sound's one buffer, or the first chunks of its stream.
bool OpenAlOutput::Attach(Voice& voice, double startSeconds) {
  const PcmData& pcm = *voice.pcm;
  const ALint startFrame = FrameOffset(pcm, startSeconds);
  if (pcm.IsStreamed()) {
    // Made before the stream, so wherever a voice has a stream, feeder_ is set. The new thread
    // sleeps until the first Wake.
    if (!feeder_) feeder_ = std::make_unique<PeriodicTask>(kFeedPeriod, [this] { return FeedStreams(); });
    voice.stream = AlStreamQueue::Start(voice.source, pcm, static_cast<std::size_t>(startFrame), voice.loop,
                                        context_->HasFloatSamples());
    return voice.stream != nullptr;
  }
  const ALuint buffer = buffers_->BufferFor(voice.pcm);
  if (buffer == 0) return false;
  alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
  // Set both ways, because a source from the idle list keeps the setting of its last voice.
  alSourcei(voice.source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
  alSourcei(voice.source, AL_SAMPLE_OFFSET, startFrame);
  return true;
}

// On the feeder's thread: true while a stream still plays and so needs feeding again.
bool OpenAlOutput::FeedStreams() {
  const std::lock_guard lock(mutex_);
  const AlContext::Current current(*context_);
  bool playing = false;
  for (Voice& voice : voices_) {
    // The |= does not short-circuit, so each streamed voice is fed even when an earlier one
    // already plays. A paused stream does not count as playing, so the feeder can sleep until
    // SetPaused wakes it.
    if (voice.stream) playing |= Feed(voice) && SourceState(voice.source) == AL_PLAYING;
  }
  return playing;
}

// A refill can restart a starved source after the device was set to rest, which would hold it mute.
bool OpenAlOutput::Feed(Voice& voice) {
  const bool goesOn = voice.stream->Refill();
  if (goesOn && SourceState(voice.source) == AL_PLAYING) context_->SetDevicePaused(false);
  return goesOn;
}

void OpenAlOutput::Stop(VoiceId voice) {
  const std::lock_guard lock(mutex_);
  const AlContext::Current current(*context_);
  const auto found = Locate(voice);
  if (found != voices_.end()) Release(found);
  // Done even when the voice was not found, since Locate may just have reclaimed the last one that
  // played.
  PauseDeviceWhenSilent();
}

void OpenAlOutput::SetVolume(VoiceId voice, float volume) {
  const std::lock_guard lock(mutex_);
  const AlContext::Current current(*context_);
  if (Voice* found = Find(voice)) alSourcef(found->source, AL_GAIN, Gain(volume));
}

void OpenAlOutput::SetPaused(VoiceId voice, bool paused) {
  const std::lock_guard lock(mutex_);
  const AlContext::Current current(*context_);
  Voice* found = Find(voice);
  if (found == nullptr) return;
  // Acting only on a matching state makes a repeated pause or resume do nothing.
  const ALint state = SourceState(found->source);
  if (paused && state == AL_PLAYING) alSourcePause(found->source);
  if (!paused && state == AL_PAUSED) {
    context_->SetDevicePaused(false);
    alSourcePlay(found->source);
    // The feeder may have gone to sleep while this voice was paused.
    if (found->stream) feeder_->Wake();
  }
  PauseDeviceWhenSilent();
}

// While nothing plays (the music paused with a minimised window), the mixer need not wake up.
void OpenAlOutput::PauseDeviceWhenSilent() {
  const bool playing = std::any_of(voices_.begin(), voices_.end(),
                                   [](const Voice& voice) { return SourceState(voice.source) == AL_PLAYING; });
  if (!playing) context_->SetDevicePaused(true);
}

std::size_t OpenAlOutput::ActiveVoices() {
  const std::lock_guard lock(mutex_);
  const AlContext::Current current(*context_);
  // Paused voices stay in the count; only ended ones are taken out.
  ReclaimFinished();
  return voices_.size();
}

std::size_t OpenAlOutput::CachedSounds() {
  const std::lock_guard lock(mutex_);
  const AlContext::Current current(*context_);
  ReclaimFinished();
  buffers_->Sweep();
  return buffers_->Size();
}

std::optional<VoiceStatus> OpenAlOutput::Status(VoiceId voice) {
  const std::lock_guard lock(mutex_);
  const AlContext::Current current(*context_);
  Voice* found = Find(voice);
  if (found == nullptr) return std::nullopt;
  VoiceStatus status;
  ALfloat offset = 0.0f;
  status.paused = SourceState(found->source) == AL_PAUSED;
  status.looping = found->loop;
  alGetSourcef(found->source, AL_GAIN, &status.volume);
  alGetSourcef(found->source, AL_SEC_OFFSET, &offset);
  // For a source with queued buffers, AL_SEC_OFFSET counts from the start of the current queue,
  // not of the sound, so the stream's own figure is used.
  status.offsetSeconds = found->stream ? found->stream->PlayedSeconds() : offset;
  return status;
}

std::optional<ALuint> OpenAlOutput::AcquireSource() {
  if (!idleSources_.empty()) {
    const ALuint source = idleSources_.back();
    idleSources_.pop_back();
    return source;
  }
  // Sources are made on demand and reused, so this count only grows. With kMaxVoices made and none
  // idle, the request is refused and no running voice is cut off.
  if (sourceCount_ >= kMaxVoices) return std::nullopt;
  ALuint source = 0;
  alGetError();
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return std::nullopt;
  ++sourceCount_;
  return source;
}

// A streamed voice stops between chunks when it was starved, and has ended only once its stream has.
bool OpenAlOutput::HasEnded(Voice& voice) {
  // Asking a streamed voice also refills it, so calls that reclaim voices feed the streams too.
  return voice.stream ? !Feed(voice) : SourceState(voice.source) == AL_STOPPED;
}

void OpenAlOutput::ReclaimFinished() {
  for (auto voice = voices_.begin(); voice != voices_.end();) {
    // Release erases the voice and returns the one after it, so none is skipped.
    voice = HasEnded(*voice) ? Release(voice) : std::next(voice);
  }
}

OpenAlOutput::VoiceIterator OpenAlOutput::Release(VoiceIterator voice) {
  Recycle(*voice);
  return voices_.erase(voice);
}

// Also serves a voice that is not in voices_ yet, as when Start fails; taking it out of the list
// is left to Release.
void OpenAlOutput::Recycle(Voice& voice) {
  voice.stream.reset();
  Silence(voice.source);
  idleSources_.push_back(voice.source);
}

// Reclaims before it searches, so an ended voice is not found. That may erase elements, so
// iterators and pointers into voices_ from before the call must not be used after it.
OpenAlOutput::VoiceIterator OpenAlOutput::Locate(VoiceId voice) {
  ReclaimFinished();
  return std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

OpenAlOutput::Voice* OpenAlOutput::Find(VoiceId voice) {
  const auto found = Locate(voice);
  return found != voices_.end() ? &*found : nullptr;
}

}  // namespace engine::audio
