/*
 * Fills the settings screen from the stored settings and the game configuration, and carries the
 * player's changes back. A switch handler updates the live record, saves it and applies the effect
 * to music, push or vibration. A language step picks a neighbour in the configured list, saves it,
 * redraws the language row, and then either switches at once or starts a download. The UI screen
 * is looked up on each use and may be null.
 */
#include "app/settings/settings_screen.h"

#include "app/game/game.h"
#include "app/menus/settings_ui.h"
#include "app/sound/bg_music.h"
#include "engine/core/runtime.h"
#include "match/ui/screen_switch.h"
#include "match/ui/ui_controller.h"
#include "platform/analytics/design_events.h"
#include "platform/push/push_client.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

namespace {

using CorbelEngine::Localization::VoxLocalization;
using Kestrune::Tumbleyard::GameConfig;
using Kestrune::Tumbleyard::UI::ScreenSlot;
using Kestrune::Tumbleyard::UI::UIController;

SettingsUI* Screen() { return UIController::Instance().SettingsUI<SettingsUI>(); }

bool LanguageAtHand(CorbelEngine::Localization::Language language) {
  for (const auto& table : VoxLocalization::Instance().LocalizedLanguages()) {
    if (table.Language() == language) return true;
  }
  return false;
}

}  // namespace

// Null comes back only when no language is configured at all. The fallback points into config, so
// it must not be used after config is gone.
GameConfig::Locale* SettingsScreen::getLocale(GameConfig& config, std::string_view code) {
  auto& languages = config.Generals.Languages;
  if (auto* locale = config.Generals.getLocale(code)) return locale;
  return languages.empty() ? nullptr : &languages.front();
}

// The callbacks capture this, so the object must outlive the screen's use of them. Without a
// screen nothing is bound.
void SettingsScreen::Bind() {
  auto* screen = Screen();
  if (screen == nullptr) return;
  screen->SetOnSoundSwitchedCallback([this](bool on) { OnSoundSwitched(on); });
  screen->SetOnNotificationsSwitchedCallback([this](bool on) { OnNotificationsSwitched(on); });
  screen->SetOnVibrationSwitchedCallback([this](bool on) { OnVibrationSwitched(on); });
}

void SettingsScreen::_setupAndShowSettingsScreen() {
  auto* screen = Screen();
  const auto config = GameConfig::Config();
  if (screen == nullptr) return;
  // Without a configuration the language row is left as it was, while the switches are still
  // filled and the screen still opens.
  if (config) {
    auto& languages = config->Generals.Languages;
    if (Locale* locale = getLocale(*config, _game.SettingsData().LanguageCode())) {
      // The position comes from pointer subtraction, which needs locale to be an element of this
      // very list.
      ShowLanguage(*locale, static_cast<std::size_t>(locale - languages.data()), languages.size());
    }
    screen->SetShowLikeUs(config->Generals.ShowLikeUs);
  }
  screen->UpdateFacebookButtonText();
  screen->OfferSocialSignIn(true);
  const auto& settings = _game.SettingsData();
  screen->SetSwitches(settings.Sounds(), settings.Vibration(), settings.Notifications());
  screen->Show();
}

void SettingsScreen::ShowLanguage(Locale& locale, std::size_t position, std::size_t count) {
  auto* screen = Screen();
  if (screen == nullptr) return;
  screen->SetLanguageFlagURL(locale.FlagURL());
  screen->SetLanguageText(locale.Name);
  // With three languages, position 0 disables the previous button, and position 2 the next one,
  // since 2 + 1 < 3 fails.
  if (auto* previous = screen->PreviousLanguage()) previous->SetInteractable(position != 0);
  if (auto* next = screen->NextLanguage()) next->SetInteractable(position + 1 < count);
}

void SettingsScreen::_changeLanguageToNext(int aTo) {
  const auto config = GameConfig::Config();
  if (!config) return;
  auto& languages = config->Generals.Languages;
  Locale* current = getLocale(*config, _game.SettingsData().LanguageCode());
  if (current == nullptr) return;
  const auto target = (current - languages.data()) + aTo;
  // There is no wrap-around: from index 2 of three, a step of 1 gives 3 and is ignored. A stored
  // code that is no longer configured counts as index 0, so the same step leads to index 1.
  if (target < 0 || target >= static_cast<std::ptrdiff_t>(languages.size())) return;
  Locale& chosen = languages[static_cast<std::size_t>(target)];
  auto& settings = _game.SettingsData();
  settings.SetLanguageCode(chosen.Code);
  settings.SetLanguageDataURL(chosen.DataURL());
  _game.SaveSettings();
  ShowLanguage(chosen, static_cast<std::size_t>(target), languages.size());
  const auto language = Languages::mapLocaleToLanguage(chosen.Code);
  engine::Runtime::Current().Local<platform::analytics::DesignEvents>().DesignEvent("profile:language:" +
                                                                                    settings.LanguageCode());
  _languageEventSent = true;
  if (LanguageAtHand(language)) {
    VoxLocalization::ChangeLanguage(language);
    return;
  }
  // The code and URL are already saved at this point, before the language's table has been
  // fetched.
  ShowScreen(ScreenSlot::ConnectingOverlay);
  _game.LanguageDownloads()._downloadAndSetLanguage(chosen.DataURL(), chosen.Code, false, {});
}

void SettingsScreen::OnSoundSwitched(bool on) {
  _game.SettingsData().SetSounds(on);
  _game.SaveSettings();
  // Switching on picks the track by where the player is now, as nothing here remembers which one
  // was stopped.
  auto& music = BGMusic::Instance();
  if (!on) {
    music.StopBGMusic();
  } else if (_game.IsInLobby()) {
    music.PlayLobbyBGMusic();
  } else {
    music.PlayInGameBGMusic();
  }
}

void SettingsScreen::OnNotificationsSwitched(bool on) {
  _game.SettingsData().SetNotifications(on);
  engine::Runtime::Current().Local<platform::push::PushClient>().SetSubscription(on);
  _game.SaveSettings();
}

void SettingsScreen::OnVibrationSwitched(bool on) {
  _game.SettingsData().SetVibration(on);
  _game.SaveSettings();
  // The new setting is in place before this call, which follows switching off as well as on.
  _game.Sound().Vibrate();
}

}  // namespace app
