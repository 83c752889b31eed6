/*
 * Fills a segment either from a record, where key and end are required, or from a whole clip.
 */
#include "app/sound/audio_segment_entry.h"

#include "engine/assets/asset_fields.h"

namespace app {

void AudioSegmentEntry::Describe(engine::RecordBuilder<AudioSegmentEntry>& record) {
  record.Required("key", &AudioSegmentEntry::m_strKey)
      .Field("start", &AudioSegmentEntry::m_fStart)
      .Required("end", &AudioSegmentEntry::m_fEnd)
      .Field("volume", &AudioSegmentEntry::m_fVolume);
}

AudioSegmentEntry::AudioSegmentEntry(const engine::AudioClipRef& clip) {
  if (!clip) return;
  m_strKey = clip->name;
  // The start stays 0, so a clip of length 2.5 gives a Duration of 2.5.
  m_fEnd = static_cast<float>(clip->Length());
  _parentClip = clip;
}

}  // namespace app
