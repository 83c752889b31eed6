/*
 * Keeps playback as a position and the real time at which the clip was there, and works out the
 * current time from the clock. The output, when there is one, is told of changes through voice_,
 * where 0 means that it plays nothing for this source. Starting or resuming registers the source
 * with AudioSourceSystem, whose Tick calls stop a clip played once at its end.
 */
#include "engine/audio_source/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_fields.h"
#include "engine/audio_source/audio_source_system.h"
#include "engine/core/frame_system.h"

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip_)
      .Field("volume", &AudioSource::volume_)
      .Field("loop", &AudioSource::loop_)
      .Field("playOnAwake", &AudioSource::playOnAwake_)
      .Handler("Play", &AudioSource::Play)
      .Handler("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(AudioClipRef clip) {
  // Setting the same clip again lets it play on.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (AudioOutput* output = Output(); output != nullptr && voice_ != 0) output->SetVolume(voice_, volume_);
}

void AudioSource::SetLoop(bool loop) {
  if (loop == loop_) return;
  // Read before loop_ changes, because Time wraps or caps by the old mode.
  const double at = Time();
  loop_ = loop;
  if (!playing_) return;
  position_ = at;
  startedAt_ = Now();
  // An output takes the loop flag only in Play, so the voice is replaced by one that starts at the
  // current position.
  StopVoice();
  StartVoice();
}

void AudioSource::Play() {
  // Also turns away a source without a clip, which StartVoice would dereference.
  if (Length() <= 0) return;
  if (IsPaused()) {
    UnPause();
    return;
  }
  if (playing_) {
    StopVoice();
    position_ = 0;
  }
  playing_ = true;
  paused_ = false;
  startedAt_ = Now();
  StartVoice();
  GetRuntime().Local<AudioSourceSystem>().Track(*this);
}

void AudioSource::Stop() {
  StopVoice();
  playing_ = false;
  paused_ = false;
  position_ = 0;
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  // Must come before paused_ is set, since Time then returns the old position_ as it stands.
  position_ = Time();
  paused_ = true;
  if (AudioOutput* output = Output(); output != nullptr && voice_ != 0) output->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (!IsPaused()) return;
  paused_ = false;
  startedAt_ = Now();
  if (AudioOutput* output = Output(); output != nullptr && voice_ != 0) output->SetPaused(voice_, false);
  GetRuntime().Local<AudioSourceSystem>().Track(*this);
}

double AudioSource::Time() const {
  if (!IsPlaying()) return position_;
  // Placed at 3 s when the clock read 10, the source is at 5.5 s when it reads 12.5, or at 1.5 s
  // in a 4 s loop.
  return Wrapped(position_ + (Now() - startedAt_));
}

void AudioSource::SetTime(double seconds) {
  position_ = Wrapped(std::max(0.0, seconds));
  if (!IsPlaying()) return;
  startedAt_ = Now();
  StopVoice();
  StartVoice();
}

void AudioSource::Tick(double now) {
  if (!IsPlaying() || loop_) return;
  if (position_ + (now - startedAt_) >= Length()) Stop();
}

double AudioSource::EndsAt() const {
  if (!IsPlaying() || loop_) return kNoFrameDue;
  // A 4 s clip at 1 s when the clock read 10 ends at 13.
  return startedAt_ + Length() - position_;
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

double AudioSource::Now() const { return GetRuntime().GetTime().realtimeSinceStartup; }

double AudioSource::Wrapped(double position) const {
  const double length = Length();
  if (length <= 0) return 0;
  return loop_ ? std::fmod(position, length) : std::min(position, length);
}

AudioOutput* AudioSource::Output() const { return GetRuntime().GetWorld().audio.get(); }

void AudioSource::StartVoice() {
  // When the output refuses, voice_ is 0 and the source still runs its time and ends as usual.
  if (AudioOutput* output = Output()) voice_ = output->Play(clip_->pcm, position_, loop_, volume_);
}

void AudioSource::StopVoice() {
  if (AudioOutput* output = Output(); output != nullptr && voice_ != 0) output->Stop(voice_);
  // Cleared so that later calls do not reach for a voice that was given up.
  voice_ = 0;
}

}  // namespace engine
