#pragma once

#include <string_view>

#include "engine/assets/sprite.h"

namespace engine {
class Runtime;
}

namespace Kestrune::Tumbleyard::UI {

// What the screens need of the application controller, which lives in the layer above them. The
// controller installs itself on its device. Without one (tests, developer scenes) sounds are silent,
// the app counts as being in the lobby and no picture is cached.
class GameShell {
 public:
  virtual ~GameShell() = default;

  virtual void PlaySound(std::string_view key, bool loop) = 0;
  // True exactly while the match screen is not shown.
  virtual bool IsInLobby() const = 0;
  // The picture once downloaded from this address, or none.
  virtual engine::SpriteRef GetFromImageCache(std::string_view url) = 0;
  virtual void AddToImageCache(std::string_view url, engine::SpriteRef sprite) = 0;

  // What the seats and the match screen ask of the sound layer and the device. A shell that has no
  // such thing keeps these answers: nothing plays, nothing lasts, nothing shakes.
  virtual bool IsSoundBeingPlayed(std::string_view /*key*/) const { return false; }
  virtual float GetSoundDuration(std::string_view /*key*/) const { return 0; }
  // What is left to hear of the key's sound that started first, or 0 when none plays.
  virtual float GetSoundDurationRemaning(std::string_view /*key*/) const { return 0; }
  virtual void Vibrate() {}
  // The player's sound setting, and the music of a match, which plays only while it is on.
  virtual bool SoundsOn() const { return false; }
  virtual void PlayInGameMusic() {}

  // The shell of the current device, or none.
  static GameShell* Current();
  static void Install(engine::Runtime& runtime, GameShell& shell);
  // Only the shell that is installed can take itself out.
  static void Uninstall(engine::Runtime& runtime, const GameShell& shell);

  // The forms the screens use, which tolerate a missing shell.
  static void Play(std::string_view key);
  static bool InLobby();
};

}  // namespace Kestrune::Tumbleyard::UI
