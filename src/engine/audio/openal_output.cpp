#include "engine/audio/openal_output.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/audio/start_offset.h"

namespace engine::audio {

namespace {

float Gain(float volume) { return std::isnan(volume) ? 0.0f : std::max(volume, 0.0f); }

ALint SourceState(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

// A whole sample, not seconds: a float offset rounded up to the very end of a loop would be refused.
ALint SampleOffset(const PcmData& pcm, double startSeconds) {
  const auto frames = static_cast<ALint>(pcm.samples.size() / static_cast<std::size_t>(pcm.channels));
  return std::clamp(static_cast<ALint>(std::floor(startSeconds * pcm.sampleRate)), 0, frames - 1);
}

void Silence(ALuint source) {
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
}

}  // namespace

OpenedOutput OpenAlOutput::Open(const std::string& deviceName) {
  OpenedOutput opened;
  auto context = AlContext::Open(deviceName, opened.error);
  if (context) opened.output.reset(new OpenAlOutput(std::move(context)));
  return opened;
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<AlContext> context)
    : context_(std::move(context)), buffers_(std::make_unique<AlBufferCache>(context_->HasFloatSamples())) {}

OpenAlOutput::~OpenAlOutput() {
  const AlContext::Current current(*context_);
  for (const Voice& voice : voices_) idleSources_.push_back(voice.source);
  for (ALuint source : idleSources_) {
    Silence(source);
    alDeleteSources(1, &source);
  }
  buffers_.reset();
}

VoiceId OpenAlOutput::Play(const PcmRef& pcm, double offsetSeconds, bool loop, float volume) {
  const auto start = StartOffset(pcm.get(), offsetSeconds, loop);
  if (!start) return 0;
  const AlContext::Current current(*context_);
  ReclaimFinished();
  buffers_->Sweep();
  return Start(pcm, *start, loop, volume);
}

VoiceId OpenAlOutput::Start(const PcmRef& pcm, double startSeconds, bool loop, float volume) {
  const ALuint buffer = buffers_->BufferFor(pcm);
  if (buffer == 0) return 0;
  const auto source = AcquireSource();
  if (!source) return 0;
  alGetError();
  alSourcei(*source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(*source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(*source, AL_GAIN, Gain(volume));
  alSourcei(*source, AL_SAMPLE_OFFSET, SampleOffset(*pcm, startSeconds));
  context_->SetDevicePaused(false);
  alSourcePlay(*source);
  if (alGetError() != AL_NO_ERROR) {
    Silence(*source);
    idleSources_.push_back(*source);
    return 0;
  }
  voices_.push_back({ids_.Next(), *source, pcm});
  return voices_.back().id;
}

void OpenAlOutput::Stop(VoiceId voice) {
  const AlContext::Current current(*context_);
  const auto found = Locate(voice);
  if (found != voices_.end()) Release(found);
  PauseDeviceWhenSilent();
}

void OpenAlOutput::SetVolume(VoiceId voice, float volume) {
  const AlContext::Current current(*context_);
  if (Voice* found = Find(voice)) alSourcef(found->source, AL_GAIN, Gain(volume));
}

void OpenAlOutput::SetPaused(VoiceId voice, bool paused) {
  const AlContext::Current current(*context_);
  Voice* found = Find(voice);
  if (found == nullptr) return;
  const ALint state = SourceState(found->source);
  if (paused && state == AL_PLAYING) alSourcePause(found->source);
  if (!paused && state == AL_PAUSED) {
    context_->SetDevicePaused(false);
    alSourcePlay(found->source);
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
  const AlContext::Current current(*context_);
  ReclaimFinished();
  return voices_.size();
}

std::size_t OpenAlOutput::CachedSounds() {
  const AlContext::Current current(*context_);
  ReclaimFinished();
  buffers_->Sweep();
  return buffers_->Size();
}

std::optional<VoiceStatus> OpenAlOutput::Status(VoiceId voice) {
  const AlContext::Current current(*context_);
  Voice* found = Find(voice);
  if (found == nullptr) return std::nullopt;
  VoiceStatus status;
  ALint looping = AL_FALSE;
  ALfloat offset = 0.0f;
  status.paused = SourceState(found->source) == AL_PAUSED;
  alGetSourcei(found->source, AL_LOOPING, &looping);
  alGetSourcef(found->source, AL_GAIN, &status.volume);
  alGetSourcef(found->source, AL_SEC_OFFSET, &offset);
  status.looping = looping == AL_TRUE;
  status.offsetSeconds = offset;
  return status;
}

std::optional<ALuint> OpenAlOutput::AcquireSource() {
  if (!idleSources_.empty()) {
    const ALuint source = idleSources_.back();
    idleSources_.pop_back();
    return source;
  }
  if (sourceCount_ >= kMaxVoices) return std::nullopt;
  ALuint source = 0;
  alGetError();
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return std::nullopt;
  ++sourceCount_;
  return source;
}

void OpenAlOutput::ReclaimFinished() {
  for (auto voice = voices_.begin(); voice != voices_.end();) {
    voice = SourceState(voice->source) == AL_STOPPED ? Release(voice) : std::next(voice);
  }
}

OpenAlOutput::VoiceIterator OpenAlOutput::Release(VoiceIterator voice) {
  Silence(voice->source);
  idleSources_.push_back(voice->source);
  return voices_.erase(voice);
}

OpenAlOutput::VoiceIterator OpenAlOutput::Locate(VoiceId voice) {
  ReclaimFinished();
  return std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

OpenAlOutput::Voice* OpenAlOutput::Find(VoiceId voice) {
  const auto found = Locate(voice);
  return found != voices_.end() ? &*found : nullptr;
}

}  // namespace engine::audio
