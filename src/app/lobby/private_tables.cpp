/*
 * Brings players to a private table by code, challenge or push invitation, and keeps the friends
 * lists filled. RegisterUICallbacks connects the screens to these paths. A typed code and an
 * accepted invitation both fetch friends' profiles, read the advertised table through TableOf and
 * end in _joinIfAffordable, which joins or offers the shop. The connecting overlay goes up before
 * a fetch, and each path that gives up takes it down before showing its message. Profile and
 * friend results arrive in callbacks, so screens are looked up again there and a code search keeps
 * its count in shared state.
 */
#include "app/lobby/private_tables.h"

#include <algorithm>

#include "app/game/click_report.h"
#include "app/game/common_dialogs.h"
#include "app/game/game.h"
#include "app/lobby/friends_screen_ui.h"
#include "app/lobby/main_menu_ui.h"
#include "app/options/game_options.h"
#include "engine/core/runtime.h"
#include "match/screens/in_game_friends.h"
#include "match/ui/message_dialog.h"
#include "match/ui/screen_switch.h"
#include "match/ui/ui_controller.h"
#include "services/account/account_manager.h"
#include "services/notifications/push_notification_manager.h"
#include "services/push/one_signal_manager.h"
#include "toolbox/config/game_config.h"
#include "toolbox/logging/log.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

namespace {

namespace accounts = Kestrune::ToolBox::Accounts;
namespace tumbleyard = Kestrune::Tumbleyard;
using accounts::AccountManager;
using accounts::ProfileDataHandler;
using accounts::ReturnCode;
using CorbelEngine::Localization::VoxLocalization;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using tumbleyard::PushNotificationType;
using tumbleyard::UI::ScreenSlot;
using tumbleyard::UI::UIController;

std::string Text(std::string_view key) { return VoxLocalization::GetValueOf(key, true); }

// Looked up on each call and may be null, so callers test the result instead of keeping the
// pointer across a callback.
FriendsScreenUI* FriendsScreen() { return UIController::Instance().FriendsScreen<FriendsScreenUI>(); }
tumbleyard::UI::InGameFriends* MatchFriends() { return UIController::Instance().InGameFriendsUI(); }

// The table a fetched profile advertises, if it could be fetched.
std::optional<accounts::TableInfo> TableOf(ReturnCode code, const std::shared_ptr<accounts::Player>& profile) {
  if (code != ReturnCode::OK || !profile) return std::nullopt;
  return ProfileDataHandler::GetOtherPlayerData(profile->Data()).TableInfo();
}

}  // namespace

// A screen that isn't there is skipped. The friends screen comes last because its absence ends the
// method, which would otherwise cut off the lobby and options callbacks. The lambdas hold this
// object by plain pointer, so it must outlive their use by the screens.
void PrivateTables::RegisterUICallbacks() {
  if (auto* lobby = UIController::Instance().MainMenu<MainMenuUI>()) {
    lobby->SetOnBuddiesButtonClickedCallback([] {
      ReportClick("friends", "user-click:friends");
      ShowScreen(ScreenSlot::FriendsScreen);
    });
  }
  if (auto* options = UIController::Instance().GameOptions<GameOptions>()) {
    options->SetOnClickJoinWithCodeCallback([this](const std::string& pin) {
      ReportClick("gameoptions-joinwithcode", "user-click:gameoptions:joinwithcode");
      JoinWithCode(pin);
    });
  }
  FriendsScreenUI* friends = FriendsScreen();
  if (friends == nullptr) return;
  friends->SetOnFacebookLoginButtonClickedCallback([this] {
    ReportClick("friends-fb-login", "user-click:friends:fb-login");
    _game.SignInFlow()._performFacebookLogin();
  });
  friends->SetOnAddButtonClickedCallback([this] { _customInviteFacebookFriends(); });
  friends->SetOnFriendAvatarClickedCallback([this](bool local, const std::string& id) {
    ReportClick("friends-profile", "user-click:friends:profile");
    _game.Profiles().setupAndShowPlayerProfileScreen(local, id);
  });
  friends->SetOnChallengeButtonClickedCallback([this](const std::string& id) {
    ReportClick("friends-challenge", "user-click:friends:challenge");
    // The friends screen is hidden before the options open, and fetched afresh because the tap
    // comes long after registration.
    if (FriendsScreenUI* shown = FriendsScreen()) shown->Hide();
    _setupAndShowChallengeGameOptions(id);
  });
}

// With no friends, no answer would ever arrive to take the overlay down, so that case ends before
// it is shown. An empty code is refused too, since it would equal the TablePin of a table that has
// none.
void PrivateTables::JoinWithCode(const std::string& aPin) {
  const accounts::FriendList friends = AccountManager::LocalPlayer().Friends();
  if (friends.empty() || aPin.empty()) {
    CommonDialogs::showGeneticErrorMessage("table_not_found");
    return;
  }
  ShowScreen(ScreenSlot::ConnectingOverlay);
  // Shared by the callbacks, since the search goes on after this method has returned.
  auto search = std::make_shared<CodeSearch>();
  // The full count is set before the first request. Counting up inside the loop would let an early
  // answer bring it to 0 and report failure while other friends are still unasked.
  search->pending = static_cast<int>(friends.size());
  for (const auto& other : friends) {
    if (!other) {
      // A null entry counts as an answer without a table; skipping it would leave pending above 0
      // and the overlay up.
      _onFriendTable(search, aPin, std::nullopt);
      continue;
    }
    AccountManager::fetchPlayerProfile(
        other->Id(), [this, search, aPin](ReturnCode code, const std::shared_ptr<accounts::Player>& profile) {
          _onFriendTable(search, aPin, TableOf(code, profile));
        });
  }
}

// Runs once per friend. With three friends and a match in the second answer, pending goes 3, 2, 1
// and found is set; the third answer brings it to 0, but found keeps the error away. Without a
// match, the answer that reaches 0 reports it.
void PrivateTables::_onFriendTable(const std::shared_ptr<CodeSearch>& search, const std::string& pin,
                                   const std::optional<TableInfo>& table) {
  --search->pending;
  // Testing found keeps a second friend at the same table from starting a second join.
  if (table && !search->found && table->TablePin == pin) {
    search->found = true;
    _joinIfAffordable(*table);
  }
  if (search->pending == 0 && !search->found) {
    HideScreen(ScreenSlot::ConnectingOverlay);
    CommonDialogs::showGeneticErrorMessage("table_not_found");
  }
}

void PrivateTables::_joinIfAffordable(const TableInfo& table) {
  // A balance equal to the stake is enough: 500 coins join a table of 500, 499 do not. The overlay
  // goes first so that it doesn't cover the dialog.
  if (_game.PlayerCoins() < table.TableBet) {
    HideScreen(ScreenSlot::ConnectingOverlay);
    CommonDialogs::ShowInsufficientCoinsMessage(
        table.TableBet, [this] { _game.Shopping().ShowShop(Kestrune::Tumbleyard::IAPType::GOLD); });
    return;
  }
  // The overlay is left up here, as the join is still under way.
  _game.Match()._joinTable(table.TableBet, table.TableID, table.TablePlayers,
                           static_cast<Kestrune::Ludo::Gameplay::GameType>(table.TableType));
}

void PrivateTables::_setupAndShowChallengeGameOptions(const std::string& a_strOtherPlayerID) {
  auto* options = UIController::Instance().GameOptions<GameOptions>();
  if (options == nullptr) return;
  // The reset comes before the heading and the bets, so it can't undo what is set below.
  _game._ResetGameOptions();
  options->SetHeading(Text("mode_private"));
  const auto config = Kestrune::Tumbleyard::GameConfig::Config();
  // Without a loaded config the list of bets is empty.
  _game.Options().SetAvailableBets(config ? config->GameOptions.Bets_Private : std::vector<std::int64_t>{});
  _game.Options().SetCurrentBetIndex(0);
  options->SetSelectBetOption(true);
  // Drawn after the list and the index are set, so the first private bet is what shows.
  options->DrawBet();
  options->Show();
  _game.SetChallenge(a_strOtherPlayerID);
  _game.SetCurrentGameType(Game::GameType::Private);
}

void PrivateTables::_customInviteFacebookFriends() {
  ReportClick("friends-add", "user-click:friends:add");
  _game.Characters().SendInvitation();
}

// Handles only the last entry, so the caller must pass the list oldest first. The others are
// neither shown nor consumed here.
bool PrivateTables::onPushNotificationRecieved(NotificationList& a_lstNotifications) {
  if (a_lstNotifications.empty()) return false;
  // A shared copy keeps the entry alive should consuming it drop it from its list, as its time
  // stamp is still read below.
  const std::shared_ptr<tumbleyard::NotificationEntry> entry = a_lstNotifications.back();
  switch (entry->NotificationType()) {
    case PushNotificationType::AUTO_INVITE_TABLE:
      _showInvitation(*entry, true);
      break;
    case PushNotificationType::INVITE_TABLE:
      _showInvitation(*entry, false);
      break;
    case PushNotificationType::OPEN_SCREEN:
      if (const auto* open = dynamic_cast<const tumbleyard::OpenScreenNotificationEntry*>(entry.get())) {
        _openNotifiedScreen(*open);
      }
      break;
    // Other types show nothing but are still consumed, and the result is still true.
    default:
      break;
  }
  if (tumbleyard::PushNotificationManager* manager = NotificationManager()) {
    manager->OnNotificationConsumed(entry->TimeStamp(), true);
  }
  return true;
}

void PrivateTables::_openNotifiedScreen(const tumbleyard::OpenScreenNotificationEntry& entry) {
  using tumbleyard::IAPType;
  const std::string screen = entry.ScreenToOpen();
  if (screen == "iap") {
    const std::string tab = entry.TopTapToOpen();
    // A tab other than "gems" or "xp_booster", an empty one included, opens the gold tab.
    _game.Shopping().ShowShop(tab == "gems"         ? IAPType::GEMS
                              : tab == "xp_booster" ? IAPType::XP_BOOSTER
                                                    : IAPType::GOLD);
  } else if (screen == "lucky_spin") {
    ShowScreen(ScreenSlot::LuckySpin);
  } else {
    Log::Info("GAME: NOTIFICATIONS: No screen to open for => {0}", screen);
  }
}

void PrivateTables::_showInvitation(const tumbleyard::NotificationEntry& entry, bool automatic) {
  auto* dialog = UIController::Instance().MessageDialog();
  if (dialog == nullptr) return;
  // Copied, because the player may answer the dialog after the entry is gone.
  const std::string sender = entry.SenderID();
  // Held back while a match is on: it opens once the player is in the lobby again.
  dialog->SetDataAndShow(
      Text(automatic ? "auto_notif_invite_ttl" : "notif_invite_ttl"), nullptr, entry.getMessage(),
      Text(automatic ? "not_now" : "decline"), {}, Text("join"), [this, sender] { onInviteAccpeted(sender); }, true,
      true);
}

// The overlay stays up through the fetch; it comes down here when no table is found, and otherwise
// _joinIfAffordable decides.
void PrivateTables::onInviteAccpeted(const std::string& aSenderID) {
  ShowScreen(ScreenSlot::ConnectingOverlay);
  AccountManager::fetchPlayerProfile(aSenderID, [this](ReturnCode code, const std::shared_ptr<accounts::Player>& p) {
    // The table is the sender's current one, not the one named in the push.
    const std::optional<TableInfo> table = TableOf(code, p);
    if (!table) {
      HideScreen(ScreenSlot::ConnectingOverlay);
      CommonDialogs::showGeneticErrorMessage("table_not_found");
      return;
    }
    _joinIfAffordable(*table);
  });
}

// Both lists are emptied and show the waiting text before the refresh starts, so old rows don't
// mix with the new ones. Either screen may be missing.
void PrivateTables::RefreshFriendLists() {
  FriendsScreenUI* lobbyList = FriendsScreen();
  tumbleyard::UI::InGameFriends* matchList = MatchFriends();
  const std::string waiting = Text("getting_friends");
  if (lobbyList != nullptr) {
    lobbyList->ClearFriendEntries();
    lobbyList->SetNoFriendsText(waiting);
    lobbyList->SetShowAddButton(false);
    lobbyList->SetShowInviteFriendButton(false);
  }
  if (matchList != nullptr) {
    matchList->ClearFriendEntries();
    matchList->SetNoFriendsText(waiting);
  }
  AccountManager::refreshFriendList(
      [](ReturnCode code, std::int32_t current, std::int32_t total, const std::string& friendId) {
        if (code != ReturnCode::OK) return;
        // Looked up again, as the pointers above may be stale when the answer comes.
        FriendsScreenUI* lobby = FriendsScreen();
        tumbleyard::UI::InGameFriends* match = MatchFriends();
        if (total == 0) {
          if (lobby != nullptr) lobby->ShowNoFriends();
          if (match != nullptr) match->ShowNoFriends();
          return;
        }
        // One friend is added per call: 1 of 3 adds a row to both lists, 0 of 3 adds none.
        if (current < 1) return;
        if (lobby != nullptr) lobby->AddFriendItem(friendId);
        if (match != nullptr) match->AddFriendItem(friendId);
      });
}

void PrivateTables::PublishNotificationID() {
  _game.WhenThen([] { return tumbleyard::PushNotificationManager::IsReadyToSendInvite(); },
                 [] {
                   // Read only once the condition holds. A record taken before the wait could
                   // overwrite changes saved in the meantime.
                   ProfileData record = ProfileDataHandler::GetLocalPlayerData();
                   record.SetNotificationID(Kestrune::ToolBox::Services::OneSignalManager::Instance().m_playerUID());
                   ProfileDataHandler::SaveLocalPlayerData(record);
                 });
}

void PrivateTables::OfferPendingNotifications() {
  tumbleyard::PushNotificationManager* manager = NotificationManager();
  if (manager == nullptr) return;
  NotificationList pending = manager->getNotificationsForUser();
  if (pending.empty()) return;
  // Puts the newest last, where onPushNotificationRecieved takes it: stamps 10, 30, 20 become 10,
  // 20, 30 and 30 is shown. Among equal stamps the order is kept, so the later one in the list
  // wins.
  std::stable_sort(pending.begin(), pending.end(),
                   [](const auto& a, const auto& b) { return a->TimeStamp() < b->TimeStamp(); });
  onPushNotificationRecieved(pending);
}

// Searched for on each call and not cached; callers here test for null.
tumbleyard::PushNotificationManager* PrivateTables::NotificationManager() {
  return engine::Runtime::Current().FindObjectOfType<tumbleyard::PushNotificationManager>(true);
}

std::string PrivateTables::NotificationIdOf(const std::map<std::string, std::string>& aPublicData) {
  return ProfileDataHandler::GetOtherPlayerData(aPublicData).NotificationID();
}

}  // namespace app
