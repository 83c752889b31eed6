#pragma once

#include <string>
#include <string_view>

#include "engine/audio_source/audio_source.h"
#include "toolbox/core/singleton_behaviour.h"

namespace app {

// The background music: one source that plays either the lobby's piece or the match's. The scene
// decides its loop flag and volume; switching always starts the new piece from its beginning.
class BGMusic final : public Kestrune::ToolBox::Common::Core::SingletonBehaviour<BGMusic> {
 public:
  static constexpr std::string_view kTypeName = "BGMusic";
  static void Describe(engine::TypeBuilder<BGMusic>& type);

  void PlayLobbyBGMusic();
  void PlayInGameBGMusic();
  void StopBGMusic();
  // The name of the piece the source holds; empty when it holds none.
  std::string GetCurrentlyPlayingBGMusic() const;

  engine::AudioSource* AudioSource() const { return m_AudioSource.Get(); }

 private:
  void PlayClip(const engine::AudioClipRef& clip);

  engine::Handle<engine::AudioSource> m_AudioSource;
  engine::AudioClipRef m_LobbyBGAudioClip;
  engine::AudioClipRef m_InGameBGAudioClip;
};

}  // namespace app
