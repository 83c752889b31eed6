#pragma once

#include <string_view>

#include "engine/assets/audio_clip.h"
#include "engine/core/engine.h"

namespace engine {

class AudioOutput;

// Plays one clip at a time. Where it is in the clip comes from the device's real clock, not from the
// sound device: it is the same with a device and without, and a time scale of 0 does not hold sound,
// just as it does not hold what the speaker plays. A clip played once stops by itself at its end.
// The device's output, when there is one, mirrors what the source does.
class AudioSource final : public Component {
 public:
  static constexpr std::string_view kTypeName = "AudioSource";
  static void Describe(TypeBuilder<AudioSource>& type);

  const AudioClipRef& Clip() const { return clip_; }
  // A new clip stops the old one.
  void SetClip(AudioClipRef clip);
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // From the position set by SetTime (0 after a stop or an end); a playing source starts over from
  // the beginning, a paused one goes on where it was.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return playing_ && paused_; }
  // Seconds into the clip.
  double Time() const;
  void SetTime(double seconds);

  // Called each frame by the sources' system with the device's real time.
  void Tick(double now);
  // The real time at which a playing clip that does not loop plays out.
  double EndsAt() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  double Now() const;
  double Length() const { return clip_ ? clip_->Length() : 0.0; }
  double Wrapped(double position) const;
  AudioOutput* Output() const;
  void StartVoice();
  void StopVoice();

  AudioClipRef clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool playing_ = false;
  bool paused_ = false;
  double position_ = 0;   // where it was when it last started, paused or was placed
  double startedAt_ = 0;  // the real time at which it was at `position_`, while playing
  VoiceId voice_ = 0;
};

}  // namespace engine
