// The lobby's buttons for the player's profile, the medals, the characters, free coins and the
// settings, and the buttons of those screens, as the application controller binds them.
#include <string>

#include "app/game/click_report.h"
#include "app/game/game.h"
#include "app/lobby/main_menu_ui.h"
#include "app/menus/character_select_ui.h"
#include "app/menus/level_up_ui.h"
#include "app/menus/medal_info.h"
#include "app/menus/player_profile_ui.h"
#include "app/menus/rating_dialog.h"
#include "app/menus/settings_ui.h"
#include "match/screens/in_game_ui.h"
#include "match/ui/ui_controller.h"
#include "platform/device/link_opener.h"
#include "services/share/native_share.h"
#include "toolbox/config/game_config.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

namespace {

using Kestrune::Tumbleyard::GameConfig;
using Kestrune::Tumbleyard::UI::UIController;

// The settings and the level-up popup share the game's page with the same words.
void ShareTheGame() {
  // Without a configuration the link is empty, and the share is still offered with the message.
  const auto config = GameConfig::Config();
  const std::string link = config ? config->Generals.MarketingURL : std::string();
  Kestrune::Tumbleyard::NativeShare::Instance().Share(
      CorbelEngine::Localization::VoxLocalization::GetValueOf("link_share_message", true) + " - " + link, "",
      "Select sharing app", "");
}

// Takes a plain function pointer, so only lambdas that capture nothing fit. The picker runs once a
// configuration is there to pick from; without one the click opens nothing.
void OpenConfiguredLink(std::string (*pick)(GameConfig&)) {
  if (const auto config = GameConfig::Config()) platform::device::OpenLink(pick(*config));
}

}  // namespace

// Binds the buttons of each screen that exists and skips the rest, so the screens have to be made
// first. The callbacks run much later and look up other screens at the click through UIController,
// not through the lookups made here. Those that capture this game need it to live as long as they
// can be called.
void Game::_RegisterProfileCallbacks() {
  const auto& screens = UIController::Instance();
  if (auto* lobby = screens.MainMenu<MainMenuUI>()) {
    // The lobby says whose profile is meant; both values go on unchanged to the same profile
    // method that the match uses.
    lobby->SetOnPlayerProfileButtonClickedCallback([this](bool local, const std::string& id) {
      ReportClick("local-profile", "user-click:local-profile");
      _profiles.setupAndShowPlayerProfileScreen(local, id);
    });
    lobby->SetOnCharSelectButtonClickedCallback([this] {
      ReportClick("character-select", "user-click:character-select");
      _characters.ShowCharacterSelect();
    });
    lobby->SetOnLeagueButtonClickedCallback([] {
      ReportClick("medal-info", "user-click:medal-info");
      // Looked up at the click, so a medal screen made after the binding is still found, and a
      // missing one leaves the click without effect.
      if (auto* medals = UIController::Instance().MedalInfoScreen<MedalInfo>()) medals->Show();
    });
    lobby->SetOnFreeCoinsButtonClickedCallback([this] {
      ReportClick("free-chips", "user-click:free-chips");
      _rewardedVideo.ShowFreeCoins();
    });
    lobby->SetOnSettingsButtonClickedCallback([this] {
      ReportClick("settings", "user-click:settings");
      _settingsScreen._setupAndShowSettingsScreen();
    });
  }
  if (auto* profile = screens.PlayerProfileUI<PlayerProfileUI>()) {
    profile->SetOnNameEditedCallback([this](const std::string& name) { _profiles._ProcessNameEdited(name); });
    profile->SetOnAvatarChangedCallback([this](const std::string& url) { _profiles._ProcessAvatarChanged(url); });
    profile->SetOnClickMedalCallback([profile] {
      ReportClick("profile-medal", "user-click:mode-medal");
      // The profile closes before the medals open, so the two are not stacked. The same medal
      // screen opens from the lobby's league button, which has nothing to close first.
      profile->Hide();
      if (auto* medals = UIController::Instance().MedalInfoScreen<MedalInfo>()) medals->Show();
    });
  }
  if (auto* levelUp = screens.LevelUpUI<LevelUpUI>()) {
    levelUp->SetOnClickOkCallback([levelUp] {
      ReportClick("levelup-ok", "user-click:levelup:ok");
      levelUp->Hide();
    });
    levelUp->SetOnClickShareCallback([] {
      ShareTheGame();
      ReportClick("levelup-share", "user-click:levelup:share");
    });
  }
  if (auto* rating = screens.RatingDialog<RatingDialog>()) {
    rating->SetOnRate([this](bool takeToStore) { _rating._onUserRated(takeToStore, true); });
  }
  if (auto* characters = screens.CharacterSelect<CharacterSelectUI>()) {
    // The screen gets a source and not a finished list, so it receives the rows as they are when
    // it asks for them.
    characters->SetRowSource([this] { return _characters.Rows(); });
    // Equip and unlock get the clicked row by reference, so the handler works on that very row and
    // not on a copy.
    characters->SetOnEquipButtonClickedCallback(
        [this](CharSelectItemUI& row) { _characters._onCharacterEquipCallback(row); });
    characters->SetOnUnlockButtonClickedCallback(
        [this](CharSelectItemUI& row) { _characters._onCharacterUnlockCallback(row); });
  }
  if (auto* settings = screens.SettingsUI<SettingsUI>()) {
    // The settings logic is bound only when the screen exists, and before the screen's buttons get
    // their callbacks.
    _settingsScreen.Bind();
    // Starts the same Facebook login that the lobby's private play offers through its dialog.
    settings->SetOnClickFacebookCallback([this] {
      ReportClick("settings-fb-login", "user-click:settings:fb-login");
      _signIn._performFacebookLogin();
    });
    // Both language arrows use one method, with a step of 1 for the next language and -1 for the
    // previous. They also share one report name, so the reports do not tell the direction.
    settings->SetOnClickNextLanguageCallback([this] {
      ReportClick("settings-change-language", "user-click:settings:change-language");
      _settingsScreen._changeLanguageToNext(1);
    });
    settings->SetOnClickPreviousLanguageCallback([this] {
      ReportClick("settings-change-language", "user-click:settings:change-language");
      _settingsScreen._changeLanguageToNext(-1);
    });
    settings->SetOnClickPrivacyPolicyCallback([] {
      ReportClick("settings-privacy-policy", "user-click:settings:privacy-policy");
      OpenConfiguredLink([](GameConfig& config) { return config.Generals.PrivacyLink(); });
    });
    settings->SetOnClickLikeUsCallback([] {
      ReportClick("settings-like-us", "user-click:settings:like-us");
      OpenConfiguredLink([](GameConfig& config) { return config.Generals.FBLinkURL; });
    });
    settings->SetOnClickShareCallback([] {
      ShareTheGame();
      ReportClick("settings-share", "user-click:settings:share");
    });
    // Opens the rating dialog only; the player's answer arrives through the SetOnRate callback
    // bound above.
    settings->SetOnClickRateCallback([this] {
      ReportClick("settings-rate-us", "user-click:settings:rate-us");
      _rating.ShowRatingDialog();
    });
  }
  if (auto* match = screens.InGameUI()) {
    // During a match the settings screen is shown directly, while the lobby's button goes through
    // _setupAndShowSettingsScreen. The social sign-in has to be withdrawn before the screen is
    // shown, or it would appear with the offer still on it.
    match->SetOnClickSettingsCallback([] {
      ReportClick("ingame-settings", "user-click:in-game:settings");
      auto* settings = UIController::Instance().SettingsUI<SettingsUI>();
      if (settings == nullptr) return;
      // Signed in or out from here, the lobby or the login screen would come over a match that plays on.
      settings->OfferSocialSignIn(false);
      settings->Show();
    });
  }
}

}  // namespace app
