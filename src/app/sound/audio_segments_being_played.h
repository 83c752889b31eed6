#pragma once

#include <string>

#include "engine/assets/audio_clip.h"
#include "engine/audio_source/audio_source.h"

namespace app {

// One playback in progress: which source plays which segment since when, on the game clock.
class AudioSegmentsBeingPlayed {
 public:
  AudioSegmentsBeingPlayed(engine::AudioSource& source, double startTime, float duration, std::string key);

  engine::AudioSource* AudioSource() const { return m_audioSource.Get(); }
  const engine::AudioClipRef& AudioClip() const { return m_audioClip; }
  double StartTime() const { return m_fStartTime; }
  void SetStartTime(double time) { m_fStartTime = time; }
  float Duration() const { return m_fDuration; }
  bool Looping() const { return m_bLooping; }
  const std::string& Key() const { return m_strKey; }
  double ElapsedTime(double now) const { return now - m_fStartTime; }
  // Whether the source still plays this record's clip rather than something it was handed out for since.
  bool SourceHoldsClip() const;

  std::string ToString() const;

 private:
  engine::Handle<engine::AudioSource> m_audioSource;
  engine::AudioClipRef m_audioClip;
  double m_fStartTime;
  float m_fDuration;
  bool m_bLooping;
  std::string m_strKey;
};

}  // namespace app
