/*
 * Switches one audio source between two clips: both play methods go through PlayClip, and without
 * a source the methods do nothing or return an empty string.
 */
#include "app/sound/bg_music.h"

#include "engine/assets/asset_fields.h"
#include "engine/core/reference_codec.h"

namespace app {

void BGMusic::Describe(engine::TypeBuilder<BGMusic>& type) {
  type.Required("audioSource", &BGMusic::m_AudioSource)
      .Field("lobbyClip", &BGMusic::m_LobbyBGAudioClip)
      .Field("inGameClip", &BGMusic::m_InGameBGAudioClip);
}

void BGMusic::PlayLobbyBGMusic() { PlayClip(m_LobbyBGAudioClip); }

void BGMusic::PlayInGameBGMusic() { PlayClip(m_InGameBGAudioClip); }

void BGMusic::StopBGMusic() {
  if (engine::AudioSource* source = m_AudioSource.Get()) source->Stop();
}

std::string BGMusic::GetCurrentlyPlayingBGMusic() const {
  const engine::AudioSource* source = m_AudioSource.Get();
  // The answer comes from the clip the source holds, not from whether it is sounding; StopBGMusic
  // does not unload the clip, so a silenced piece can still be named.
  return source != nullptr && source->Clip() ? source->Clip()->name : std::string();
}

void BGMusic::PlayClip(const engine::AudioClipRef& clip) {
  engine::AudioSource* source = m_AudioSource.Get();
  if (source == nullptr) return;
  source->Stop();
  source->SetClip(clip);
  source->Play();
}

}  // namespace app
