#pragma once

#include <string>

#include "engine/assets/audio_clip.h"
#include "engine/core/type_builder.h"

namespace app {

// One named slice of a clip: the sound the game plays by its key.
class AudioSegmentEntry {
 public:
  static void Describe(engine::RecordBuilder<AudioSegmentEntry>& record);

  AudioSegmentEntry() = default;
  // The whole clip, named after it; no clip gives an empty key and no length.
  explicit AudioSegmentEntry(const engine::AudioClipRef& clip);

  const std::string& Key() const { return m_strKey; }
  void SetKey(std::string key) { m_strKey = std::move(key); }
  float Start() const { return m_fStart; }
  void SetStart(float seconds) { m_fStart = seconds; }
  float End() const { return m_fEnd; }
  void SetEnd(float seconds) { m_fEnd = seconds; }
  float Volume() const { return m_fVolume; }
  void SetVolume(float volume) { m_fVolume = volume; }
  const engine::AudioClipRef& ParentClip() const { return _parentClip; }
  void SetParentClip(engine::AudioClipRef clip) { _parentClip = std::move(clip); }
  float Duration() const { return m_fEnd - m_fStart; }
  void SetDuration(float seconds) { m_fEnd = m_fStart + seconds; }

 private:
  std::string m_strKey;
  float m_fStart = 0;
  float m_fEnd = 0;
  float m_fVolume = 1.0f;
  engine::AudioClipRef _parentClip;
};

}  // namespace app
