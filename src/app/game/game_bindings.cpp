/*
 * Carries out what start-up, sign-in and the language download ask of the app, so those classes
 * hold a GameBindings instead of Game. Requests go on to Game's parts, to UIController's screens
 * or to CommonDialogs. The loading screen is looked up anew on every use, and calls meant for it
 * are dropped while there is none. PrepareLobby and CompleteLobby split the entry to the lobby
 * into what must be ready for display and the services that need the player's id.
 */
#include "app/game/game_bindings.h"

#include <utility>

#include "app/game/common_dialogs.h"
#include "app/game/game.h"
#include "app/game/lobby_screen.h"
#include "app/signin/player_identities.h"
#include "app/sound/bg_music.h"
#include "app/startup/loading_ui.h"
#include "app/themes/backgrounds.h"
#include "engine/core/runtime.h"
#include "match/ui/connecting_screen.h"
#include "match/ui/message_dialog.h"
#include "match/ui/screen_switch.h"
#include "match/ui/ui_controller.h"
#include "platform/device/link_opener.h"
#include "services/account/account_manager.h"
#include "services/ads/ad_manager.h"
#include "services/shop/iap_manager.h"
#include "toolbox/config/game_profile.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

namespace {

using CorbelEngine::Localization::VoxLocalization;
using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::Tumbleyard::UI::ScreenSlot;
using Kestrune::Tumbleyard::UI::UIController;

// Unlike the helper of the same name in the dialogs, this one looks up an empty key too.
std::string Text(std::string_view key) { return VoxLocalization::GetValueOf(key, true); }

}  // namespace

LoadingUI* GameBindings::Loading() { return UIController::Instance().LoadingScreen<LoadingUI>(); }

bool GameBindings::HasStoredLoginType() { return SignIn::GetLastLoginType() != SignIn::AccountType::UNKNOWN; }

bool GameBindings::LoadStoredSettings() { return _game.SettingsStore().LoadStoredSettings(); }

int GameBindings::ThemeID() { return _game.SettingsData().ThemeID(); }

bool GameBindings::SoundsOn() { return _game.SettingsData().Sounds(); }

void GameBindings::SetBackgrounds(int themeId) {
  // The theme has to be stored first, because BackgroundFor reads it from Game. For theme 0 the
  // loading screen is handed an empty string.
  _game.SetTheme(themeId);
  if (LoadingUI* loading = Loading()) loading->SetBGImage(_game.BackgroundFor(Backgrounds::kLoadingBGPrefix));
}

void GameBindings::DownloadSettingsLanguage(std::function<void(bool)> done) {
  const auto& settings = _game.SettingsData();
  _game.LanguageDownloads()._downloadAndSetLanguage(settings.LanguageDataURL(), settings.LanguageCode(), true,
                                                    std::move(done));
}

void GameBindings::SetLoadingProgress(double value) {
  if (LoadingUI* loading = Loading()) loading->SetProgress(value);
}

void GameBindings::SetLoadingTarget(double value) {
  if (LoadingUI* loading = Loading()) loading->SetProgressAnimated(value);
}

void GameBindings::SetLoadingLabel(std::string_view key) {
  if (LoadingUI* loading = Loading()) loading->SetProgressLabel(Text(key));
}

void GameBindings::StartLobbyMusic() {
  auto& music = BGMusic::Instance();
  // Stopping first means the lobby music is requested afresh, whatever was playing before.
  music.StopBGMusic();
  music.PlayLobbyBGMusic();
}

void GameBindings::ShowDialog(StartupDialog dialog) {
  // Only the message is translated here, since Show translates the title and button keys itself;
  // translating those here would make it look up finished text. The dialog is taken by value, so
  // its callbacks can be moved out.
  CommonDialogs::Show(dialog.titleKey, Text(dialog.messageKey), dialog.redKey, std::move(dialog.red), dialog.greenKey,
                      std::move(dialog.green));
}

void GameBindings::After(double seconds, std::function<void()> action) { _game.After(seconds, std::move(action)); }

std::string GameBindings::RunningVersion() { return engine::Runtime::Current().GetWorld().applicationVersion; }

void GameBindings::OpenStorePage() { _game._openInStore(); }

void GameBindings::Quit() { _game._quitGame(); }

void GameBindings::DoAutoLogin() { _game.SignInFlow().DoAutoLogin(); }

void GameBindings::SetLanguageProgress(double fraction) {
  // Scales the download's own progress to its part of the whole bar: with a share of 0.4, a
  // half-finished download sets the target to 0.2.
  SetLoadingTarget(_game.Startup().SettingsShare() * fraction);
}

void GameBindings::HideConnectingOverlay() { HideScreen(ScreenSlot::ConnectingOverlay); }

void GameBindings::ShowNetworkError(std::string_view errorKey) { CommonDialogs::ShowNetworkError(errorKey); }

void GameBindings::ShowLoginScreen() { ShowScreen(ScreenSlot::LoginScreen); }

void GameBindings::HideLoginScreen() { HideScreen(ScreenSlot::LoginScreen); }

void GameBindings::ShowLoadingScreen() { ShowScreen(ScreenSlot::LoadingScreen); }

void GameBindings::HideLoadingScreen() {
  if (LoadingUI* loading = Loading()) loading->Hide();
}

void GameBindings::HideSocialEntryScreens() {
  HideScreen(ScreenSlot::SettingsUI);
  HideScreen(ScreenSlot::MainMenu);
  HideScreen(ScreenSlot::FriendsScreen);
}

void GameBindings::ShowErrorMessage(std::string_view key) { CommonDialogs::showGeneticErrorMessage(key); }

void GameBindings::ShowGamesAppMissing(std::function<void()> install) {
  // The action sits on the red button here and green merely declines, the reverse of the shop and
  // Facebook dialogs. The final false is `redDefault`, which the other dialogs leave true.
  CommonDialogs::Show("g_play_update_err_ttl", Text("g_play_update_error"), "install", std::move(install), "later", {},
                      false);
}

void GameBindings::OpenURL(std::string_view url) { platform::device::OpenLink(url); }

std::string GameBindings::LanguageCode() { return _game.SettingsData().LanguageCode(); }

void GameBindings::PrepareLobby() {
  Kestrune::Tumbleyard::IAPManager::InitIAPPoducts();
  // Filled before it is shown, so the lobby does not appear with the previous figures.
  _game.FillLobby();
  ShowLobbyScreen();
}

// Expects a signed-in player, because the push tag, the deep-link identity and the ads user id are
// all built from the local account.
void GameBindings::CompleteLobby() {
  const auto& player = AccountManager::LocalPlayer();
  TagPushDevice(player.GetAccountType(), player.Id());
  _game.Tables().PublishNotificationID();
  // The deep-link session may not be ready yet, so the identity is set once it is. The id is
  // copied into the action because that can run long after this method has returned, when the
  // account may have changed.
  _game.WhenThen(DeepLinkSessionReady, [id = player.Id()] { SetDeepLinkIdentity(id); });
  _game.Spinning().InstallSpinButton();
  _game.Tables().RefreshFriendLists();
  const std::string& titleId = Kestrune::GameProfile::GameProfileHandler::CurrentProfile().PlayFabAppID();
  // The ads user id joins title and player with a colon: title T1 and player 42 give T1:42.
  Kestrune::ToolBox::Ads::AdManager::setUserId(titleId + ":" + player.Id());
  _game.Tables().OfferPendingNotifications();
}

void GameBindings::OfferSignInBonus() { _game.Spinning().OrvantaRetriveAndShowBonus(); }

void GameBindings::ShowRatingDialog() { ShowScreen(ScreenSlot::RatingDialog); }

}  // namespace app
