#pragma once

#include <string_view>

#include "app/settings/game_settings.h"

namespace app {

// How the rest of the game plays, stops and times its sounds and buzzes the phone. Only starting a
// sound is held back by the player's choice, so a caller that waits for a sound's length waits as
// long whether sounds are on or off.
class GameSound {
 public:
  explicit GameSound(const GameSettings& settings) : settings_(settings) {}

  void PlaySound(std::string_view key, bool loop) const;
  void StopSound(std::string_view key) const;
  float GetSoundDuration(std::string_view key) const;
  float GetSoundDurationRemaning(std::string_view key) const;
  bool IsSoundBeingPlayed(std::string_view key) const;
  void Vibrate() const;

 private:
  const GameSettings& settings_;
};

}  // namespace app
