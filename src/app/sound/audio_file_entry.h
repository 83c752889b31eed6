#pragma once

#include <string>
#include <vector>

#include "app/sound/audio_segment_entry.h"

namespace app {

// One clip and the segments cut from it, as the scene lists them on the sound manager.
class AudioFileEntry {
 public:
  static void Describe(engine::RecordBuilder<AudioFileEntry>& record);

  const std::string& FileEntryKey() const { return m_strEntryKey; }
  void SetFileEntryKey(std::string key) { m_strEntryKey = std::move(key); }
  const engine::AudioClipRef& AudioClip() const { return m_audioClip; }
  // A clip also names the entry after itself.
  void SetAudioClip(engine::AudioClipRef clip);
  bool AutoInclude() const { return m_bAutoInclude; }
  void SetAutoInclude(bool include) { m_bAutoInclude = include; }
  std::vector<AudioSegmentEntry>& SoundEntries() { return m_lstSoundEntries; }
  const std::vector<AudioSegmentEntry>& SoundEntries() const { return m_lstSoundEntries; }

 private:
  std::string m_strEntryKey;
  engine::AudioClipRef m_audioClip;
  bool m_bAutoInclude = true;
  std::vector<AudioSegmentEntry> m_lstSoundEntries;
};

}  // namespace app
