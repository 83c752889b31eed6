/*
 * Stores a start-up language in the device's settings and later checks that the game runs in it.
 * StoreLanguage steps the device until the configuration has loaded, looks the code up there and
 * writes it to the settings; GameSpeaks only reads, once a game is running.
 */
#include "tour/stored_language.h"

#include <optional>

#include "app/game/game.h"
#include "app/languages/languages.h"
#include "app/settings/game_settings.h"
#include "engine/core/runtime.h"
#include "toolbox/config/game_config.h"
#include "tour/tour_device.h"

namespace tour {

namespace {

using Kestrune::Tumbleyard::GameConfig;

constexpr int kConfigFrames = 600;

// Loading finishes only while the device steps, so this drives up to 600 frames, ten seconds at 60
// a second. A reported failure and no answer in time both give null.
std::shared_ptr<GameConfig> LoadConfig(TourDevice& device) {
  std::optional<bool> loaded;
  GameConfig::load([&loaded](bool success) { loaded = success; }, {});
  for (int frame = 0; frame < kConfigFrames && !loaded; ++frame) device.Step();
  return loaded.value_or(false) ? GameConfig::Config() : nullptr;
}

std::string Listed(GameConfig& config) {
  std::string codes;
  for (const auto& locale : config.Generals.Languages) codes += (codes.empty() ? "" : ", ") + locale.Code;
  return codes.empty() ? "none" : codes;
}

}  // namespace

bool StoreLanguage(TourDevice& device, const std::string& code, std::string& error) {
  const std::shared_ptr<GameConfig> config = LoadConfig(device);
  if (!config) {
    error = "--language: the configuration could not be loaded";
    return false;
  }
  GameConfig::Locale* locale = config->Generals.getLocale(code);
  if (locale == nullptr) {
    error = "--language " + code + ": not a language of the game (" + Listed(*config) + ")";
    return false;
  }
  app::GameSettings settings;
  // The stored settings are loaded first, so that the save builds on them and changes only the
  // language's code and address.
  settings.LoadStoredSettings();
  settings.SettingsData().SetLanguageCode(code);
  settings.SettingsData().SetLanguageDataURL(locale->DataURL());
  settings.SaveSettings();
  return true;
}

bool GameSpeaks(TourDevice& device, const std::string& code) {
  auto* game = device.runtime().FindObjectOfType<app::Game>();
  // No game object yet counts as not speaking the language.
  if (game == nullptr || game->SettingsData().LanguageCode() != code) return false;
  using CorbelEngine::Localization::VoxLocalization;
  return VoxLocalization::CurrentLanguage() == app::Languages::mapLocaleToLanguage(code);
}

}  // namespace tour
