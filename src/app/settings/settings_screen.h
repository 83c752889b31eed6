#pragma once

#include "toolbox/config/game_config.h"

namespace app {

class Game;

// The settings screen of the application controller: the switches it stores, and the interface
// language stepped through the configured ones, downloaded when it is not yet at hand.
class SettingsScreen {
 public:
  using Locale = Kestrune::Tumbleyard::GameConfig::Locale;

  explicit SettingsScreen(Game& game) : _game(game) {}

  // The screen's switches, once.
  void Bind();
  void _setupAndShowSettingsScreen();
  void _changeLanguageToNext(int aTo);
  bool LanguageEventSent() const { return _languageEventSent; }
  void SetLanguageEventSent(bool sent) { _languageEventSent = sent; }

  // The configured language of the code; a code no longer configured reads as the first language.
  static Locale* getLocale(Kestrune::Tumbleyard::GameConfig& config, std::string_view code);

 private:
  void ShowLanguage(Locale& locale, std::size_t position, std::size_t count);
  void OnSoundSwitched(bool on);
  void OnNotificationsSwitched(bool on);
  void OnVibrationSwitched(bool on);

  Game& _game;
  bool _languageEventSent = false;
};

}  // namespace app
