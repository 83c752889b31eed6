/*
 * Records a source's clip and loop setting as a playback begins, so that the source can later be
 * compared with them.
 */
#include "app/sound/audio_segments_being_played.h"

#include <fmt/format.h>

namespace app {

// The loop setting is copied once; a later change on the source does not reach this record.
AudioSegmentsBeingPlayed::AudioSegmentsBeingPlayed(engine::AudioSource& source, double startTime, float duration,
                                                   std::string key)
    : m_audioSource(&source),
      m_audioClip(source.Clip()),
      m_fStartTime(startTime),
      m_fDuration(duration),
      m_bLooping(source.Loop()),
      m_strKey(std::move(key)) {}

// False once the source is gone or holds another clip. A source given the same clip again still
// passes.
bool AudioSegmentsBeingPlayed::SourceHoldsClip() const {
  const engine::AudioSource* source = m_audioSource.Get();
  return source != nullptr && source->Clip() == m_audioClip;
}

// Missing names print as "none", so a record can be logged after its source is gone.
std::string AudioSegmentsBeingPlayed::ToString() const {
  const engine::AudioSource* source = m_audioSource.Get();
  return fmt::format("Audio: '{}', Clip: '{}', start: {}, Duration: {}, Looping: {}",
                     source != nullptr ? source->Owner().Name() : "none", m_audioClip ? m_audioClip->name : "none",
                     m_fStartTime, m_fDuration, m_bLooping ? "True" : "False");
}

}  // namespace app
