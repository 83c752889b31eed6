/*
 * Gathers the player to show, fills the one shared profile screen and handles edits made there.
 * Depending on who is asked for, the player comes from the local account, its friends, a fetch or
 * the bot profiles, and all paths end in _setUpAndShowProfile. The local profile opens at once
 * with the figures at hand and is updated in place when fresh ones arrive. Name and avatar edits
 * go to the account first, and both the profile and the lobby then show what the account holds.
 * The medal methods frame a match: record before it, check after it.
 */
#include "app/profile/profile_screens.h"

#include <memory>

#include "app/game/click_report.h"
#include "app/game/common_dialogs.h"
#include "app/game/game.h"
#include "app/lobby/main_menu_ui.h"
#include "app/menus/level_up_ui.h"
#include "app/menus/player_profile_ui.h"
#include "app/profile/player_level.h"
#include "app/profile/profile_rows.h"
#include "match/ui/ui_controller.h"
#include "platform/analytics/design_events.h"
#include "services/account/account_manager.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

namespace {

using CorbelEngine::Localization::VoxLocalization;
using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::MutablePlayer;
using Kestrune::ToolBox::Accounts::ReturnCode;
using Kestrune::Tumbleyard::UI::UIController;

PlayerProfileUI* ProfileScreen() { return UIController::Instance().PlayerProfileUI<PlayerProfileUI>(); }
MainMenuUI* Lobby() { return UIController::Instance().MainMenu<MainMenuUI>(); }

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The rows alternate from a dark first one; each row keeps its place in that rhythm across the two
// groups, which the level panel stands between.
void FillRows(PlayerProfileUI& screen, const std::vector<ProfileRow>& rows, bool updateOnly, bool& dark) {
  for (const ProfileRow& row : rows) {
    const std::string title = VoxLocalization::GetValueOf(row.titleKey, true);
    ProfileEntry* entry = screen.GetProfileEntry(updateOnly, title, row.delay);
    // A row the screen gives no entry for is skipped before the shade turns, so the visible rows
    // still alternate.
    if (entry == nullptr) continue;
    entry->SetText(title, row.value);
    entry->SetBG(dark);
    entry->SetCopyOnClick(row.copyOnClick);
    dark = !dark;
  }
}

}  // namespace

void ProfileScreens::setupAndShowPlayerProfileScreen(bool a_bIsLocalPlayer, std::string_view a_strPlayerID) {
  const auto& local = AccountManager::LocalPlayer();
  const Player* player = a_bIsLocalPlayer ? &local : nullptr;
  if (!a_bIsLocalPlayer) {
    // Friends are already loaded with the local account, so their profiles open without a fetch.
    for (const auto& friendPlayer : local.Friends()) {
      if (friendPlayer && friendPlayer->Id() == a_strPlayerID) {
        player = friendPlayer.get();
        break;
      }
    }
  }
  if (player == nullptr) {
    // Anyone else has to be fetched, and the screen opens only from the callback. The callback
    // uses this object, which must therefore outlive the request.
    AccountManager::fetchPlayerProfile(a_strPlayerID,
                                       [this, a_bIsLocalPlayer](ReturnCode code, std::shared_ptr<Player> profile) {
                                         // A failed fetch opens nothing and shows no message.
                                         if (code != ReturnCode::OK || !profile) return;
                                         MutablePlayer copy;
                                         copy.copyFrom(profile.get());
                                         _setUpAndShowProfile(copy, a_bIsLocalPlayer, false);
                                       });
    // Nothing below may run here, because player is still null.
    return;
  }
  if (a_bIsLocalPlayer) {
    ShownWallet::RefreshPlayerData([this](ReturnCode code) {
      if (code != ReturnCode::OK) return;
      // The lobby's level line is brought up to date even if the profile has been closed in the
      // meantime.
      _game.SetMainMenuLevelAndXP(false);
      auto* screen = ProfileScreen();
      // Asked again when the answer arrives, since the player may have left the screen. Without
      // the IsShown test the update would open it again.
      if (screen != nullptr && screen->IsShown()) _setUpAndShowProfile(AccountManager::LocalPlayer(), true, true);
    });
  }
  // For the local player this shows the figures already held, without waiting for the refresh.
  _setUpAndShowProfile(*player, a_bIsLocalPlayer, false);
}

void ProfileScreens::setupAndShowFakeBotProfileScreen(std::string_view a_strPlayerID,
                                                      std::string_view a_strPlayerNickName,
                                                      std::string_view a_strPlayerAvatar) {
  auto bot = _game.Bots().getFakeBotProfile(a_strPlayerID, a_strPlayerNickName, a_strPlayerAvatar);
  // An empty id gives no bot, and then no screen opens. The bot is shown like any other player,
  // with nothing to edit.
  if (bot) _setUpAndShowProfile(*bot, false, false);
}

void ProfileScreens::_setUpAndShowProfile(const Player& a_Player, bool a_bIsLocalPlayer, bool a_bUpdateOnly) {
  auto* screen = ProfileScreen();
  if (screen == nullptr) return;
  screen->SetAvatarURL(a_Player.Avatar());
  screen->SetName(a_Player.Nickname());
  screen->SetEnableChangeAvatar(a_bIsLocalPlayer);
  screen->SetEnableEditName(a_bIsLocalPlayer);
  screen->SetShowLevelPlanel(true);
  const std::string country = Lowered(a_Player.Country());
  screen->SetCountryFlag(_game.CountryTable().getCountryFlagFromCode(country));
  screen->SetCountryName(_game.CountryTable().CountryName(country));
  if (a_bIsLocalPlayer) {
    // The inventory arrives later and goes to the game's own update, so filling the screen does
    // not wait for it.
    ShownWallet::RefreshInventory([this](ReturnCode code) {
      if (code == ReturnCode::OK) _game.UpdateUIForInvetory(false);
    });
  } else {
    // The screen is shared by all profiles, so a bonus picture set for the local player must not
    // stay on someone else's.
    screen->SetXPBonusImageURL("");
  }
  // A fresh opening drops the rows of the profile shown before. An update keeps them and only
  // rewrites their contents.
  if (!a_bUpdateOnly) screen->ClearProfileEntries();

  // The balances are always those of the local player. They do no harm on another profile, because
  // OwnProfileRows returns no rows there.
  const ProfileFacts facts{a_bIsLocalPlayer, a_Player.Id(), _game.PlayerCoins(), _game.PlayerGems(), a_Player.Stats()};
  // One flag runs through both groups. The own profile has three rows above the panel, dark,
  // light, dark, so its statistics begin light; other profiles begin theirs dark.
  bool dark = true;
  FillRows(*screen, OwnProfileRows(facts), a_bUpdateOnly, dark);
  const int level = LevelOf(facts.stats);
  screen->SetLevelText(std::to_string(level));
  screen->SetMedal(_game.MedalTable().getMedalIndex(level));
  const LevelPanel panel = LevelPanelOf(facts.stats);
  screen->SetLevelSliderText(panel.text);
  screen->SetLevelSlider(panel.fraction);
  FillRows(*screen, StatisticRows(facts), a_bUpdateOnly, dark);
  // Shown only after everything is filled in, so the screen never opens with the previous player's
  // data. During an update it is already open and is not shown again.
  if (!screen->IsShown()) screen->Show();
}

void ProfileScreens::_ProcessNameEdited(const std::string& a_Name) {
  ReportClick("profile-name-change", "user-click:profile:name-change");
  auto* screen = ProfileScreen();
  // An empty name is not sent; the field gets the account's name back.
  if (a_Name.empty()) {
    if (screen != nullptr) screen->SetName(AccountManager::LocalPlayer().Nickname());
    return;
  }
  AccountManager::setNickname(a_Name, [](ReturnCode code) {
    // The name is read from the account and not from the edited text, so after a refused change
    // both screens return to the name still in force.
    const std::string& name = AccountManager::LocalPlayer().Nickname();
    // Both screens are looked up when the answer arrives, because either may be missing by then.
    if (auto* profile = ProfileScreen()) profile->SetName(name);
    if (auto* lobby = Lobby()) lobby->SetPlayerName(name);
    // The dialog is tied to this one code; other unsuccessful codes only put the account's name
    // back on show.
    if (code == ReturnCode::ERROR) CommonDialogs::showGeneticErrorMessage("nickname_change_error");
  });
}

void ProfileScreens::_ProcessAvatarChanged(const std::string& a_strAvatarURL) {
  ReportClick("profile-avatar-change", "user-click:profile:avatar-change");
  AccountManager::setAvatar(a_strAvatarURL, [](ReturnCode code) {
    // As with the name, the account's avatar is what gets shown, so a picture it did not take
    // disappears again.
    const std::string& avatar = AccountManager::LocalPlayer().Avatar();
    if (auto* profile = ProfileScreen()) profile->SetAvatarURL(avatar);
    if (auto* lobby = Lobby()) lobby->SetPlayerAvatarURL(avatar);
    if (code == ReturnCode::ERROR) CommonDialogs::showGeneticErrorMessage("avatar_change_error");
  });
}

void ProfileScreens::recordMedalBeforeGame() {
  // Has to run before the match changes the level, or checkForNewMedal finds no difference
  // afterwards.
  _game.MedalTable().recordMedalBeforeGame(LevelOf(AccountManager::LocalPlayer().Stats()));
}

void ProfileScreens::checkForNewMedal() {
  // Runs before the popup is tested, so the medal is recorded and reported even when there is no
  // popup to show it.
  const auto medal = _game.MedalTable().checkForNewMedal(LevelOf(AccountManager::LocalPlayer().Stats()));
  auto* popup = UIController::Instance().LevelUpUI<LevelUpUI>();
  if (!medal || popup == nullptr) return;
  popup->SetLevelNumber(std::to_string(medal->level));
  popup->SetLevelTitle(medal->title);
  popup->SetMedal(medal->index);
  popup->Show();
}

}  // namespace app
