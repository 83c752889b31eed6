/*
 * Binds the entry's fields to their record names and keeps its key in step with an assigned clip.
 */
#include "app/sound/audio_file_entry.h"

#include "engine/assets/asset_fields.h"

namespace app {

void AudioFileEntry::Describe(engine::RecordBuilder<AudioFileEntry>& record) {
  record.Field("key", &AudioFileEntry::m_strEntryKey)
      .Field("clip", &AudioFileEntry::m_audioClip)
      .Field("autoInclude", &AudioFileEntry::m_bAutoInclude)
      .Field("segments", &AudioFileEntry::m_lstSoundEntries);
}

void AudioFileEntry::SetAudioClip(engine::AudioClipRef clip) {
  // Read before the move empties the parameter. A null clip clears the stored one but leaves the
  // old key.
  if (clip) m_strEntryKey = clip->name;
  m_audioClip = std::move(clip);
}

}  // namespace app
