/*
 * Passes sound requests on by key to the current SoundManager and vibration to the device, reading
 * the player's settings at each start or buzz. Without a manager, starts and stops do nothing,
 * times are 0 and nothing counts as playing.
 */
#include "app/sound/game_sound.h"

#include "app/sound/sound_manager.h"
#include "platform/device/vibrator.h"

namespace app {

void GameSound::PlaySound(std::string_view key, bool loop) const {
  SoundManager* manager = SoundManager::Instance();
  // The result of Play is dropped, so an unknown key is simply silent. The two-argument form is
  // additive, so repeated calls overlap instead of cutting each other off.
  if (settings_.SettingsData().Sounds() && manager != nullptr) manager->Play(key, loop);
}

void GameSound::StopSound(std::string_view key) const {
  if (SoundManager* manager = SoundManager::Instance()) manager->Stop(key);
}

float GameSound::GetSoundDuration(std::string_view key) const {
  const SoundManager* manager = SoundManager::Instance();
  return manager != nullptr ? manager->GetAudioSegmentLength(key) : 0.0f;
}

float GameSound::GetSoundDurationRemaning(std::string_view key) const {
  const SoundManager* manager = SoundManager::Instance();
  return manager != nullptr ? manager->GetAudioSegmentRemaningLength(key) : 0.0f;
}

bool GameSound::IsSoundBeingPlayed(std::string_view key) const {
  const SoundManager* manager = SoundManager::Instance();
  return manager != nullptr && manager->IsSoundBeingPlayed(key);
}

void GameSound::Vibrate() const {
  if (settings_.SettingsData().Vibration()) engine::Runtime::Current().Local<platform::device::Vibrator>().Vibrate();
}

}  // namespace app
