/*
 * Connects a table to the player's friends through the public profile record, the code panel, the
 * invite buttons on empty seats and push messages. Enter offers the code and the seats, and
 * OnReady takes those seats' offers away again. Invitations run as routines that first wait until
 * pushes can be sent, so they read the match again after the wait instead of relying on what was
 * true when they started. The friends popup leads to the same SendTableInvite routine as a
 * challenge does.
 */
#include "match/controller/private_table.h"

#include <string>

#include "match/controller/game_controller.h"
#include "match/controller/match_host.h"
#include "match/screens/in_game_friends.h"
#include "match/ui/ui_controller.h"
#include "services/account/account_manager.h"
#include "services/account/profile_data.h"
#include "services/notifications/auto_push_notifier.h"
#include "services/notifications/notification_application.h"
#include "services/notifications/push_notification_manager.h"
#include "services/share/native_share.h"
#include "services/social/facebook_manager.h"
#include "toolbox/config/game_config.h"
#include "toolbox/logging/log.h"
#include "toolkit/localization/vox_localization.h"

namespace Kestrune::Tumbleyard {

namespace accounts = ToolBox::Accounts;
using CorbelEngine::Localization::VoxLocalization;
using ToolBox::Common::Utilities::Logger::Log;

namespace {

bool PushReady() { return PushNotificationManager::IsReadyToSendInvite(); }

// Without a configuration the link part is empty and the text ends after the dash; the code itself
// is still in the message.
std::string ShareText(std::int16_t pin) {
  std::shared_ptr<GameConfig> config = GameConfig::Config();
  return VoxLocalization::GetFormatedValueOf("privatecode_share_message", pin) + " - " +
         (config ? config->Generals.MarketingURL : std::string());
}

UI::InGameFriends* FriendsPopup() { return UI::UIController::Instance().InGameFriendsUI(); }

void HideFriendsPopup() {
  if (UI::InGameFriends* popup = FriendsPopup(); popup != nullptr && popup->IsShown()) popup->Hide();
}

}  // namespace

void PrivateTable::Advertise(const lg::GameplayManager& gameplay) {
  const platform::realtime::RoomView* room = gameplay.CurrentRoom();
  // Without a room there is nothing a friend could join.
  if (room == nullptr) return;
  // The record is loaded, changed in the table entry alone and saved whole, so the other profile
  // data is carried over. Withdraw does the same with an empty entry.
  accounts::ProfileData record = accounts::ProfileDataHandler::GetLocalPlayerData();
  record.SetTableInfo(accounts::TableInfo(room->Name(), gameplay.BetAmount(), std::to_string(gameplay.PinCode()),
                                          gameplay.MaxPlayers(), static_cast<std::int32_t>(gameplay.Type())));
  accounts::ProfileDataHandler::SaveLocalPlayerData(record);
}

void PrivateTable::Withdraw() {
  accounts::ProfileData record = accounts::ProfileDataHandler::GetLocalPlayerData();
  record.SetTableInfo(std::nullopt);
  accounts::ProfileDataHandler::SaveLocalPlayerData(record);
}

void PrivateTable::Enter(lg::GameplayManager& gameplay) {
  MatchHost* host = _controller.Host();
  const bool invited = host != nullptr && host->IsChallangeOrInvited();
  _controller.Binding().PreparePlayers(false);
  if (!invited) _showCodePanel(gameplay);
  const int seats = gameplay.MaxPlayers();
  // Seat 0 is left out and gets no invite. A table of four goes through seats 1, 2 and 3, a table
  // of two only seat 2, and a seat with a linked player is skipped.
  for (int index = 1; index < 4; ++index) {
    SeatSlot& seat = _controller.Seat(index);
    // A table of two faces its opponent across the board.
    const bool used = seats == 4 || index == 2;
    if (!used || seat.LinkedPlayer()) continue;
    seat.Show();
    seat.SetInvite(true);
  }
}

// Fills the code panel and sets its three buttons. The share callbacks copy the pin, so they do
// not depend on the gameplay reference passed in; the lobby callback asks the controller for the
// game at the time of the tap and does nothing if there is none.
void PrivateTable::_showCodePanel(const lg::GameplayManager& gameplay) {
  UI::InGameUI* screen = _controller.Screen().Screen();
  if (screen == nullptr) return;
  const std::int16_t pin = gameplay.PinCode();
  screen->ShowPrivateCodePanel(std::to_string(pin));
  screen->SetOnClickPrivateCodeLobbyCallback([this] {
    if (lg::GameplayManager* current = _controller.Gameplay()) current->shutdown();
  });
  screen->SetOnClickPrivateCodeShareGenericCallback([pin] {
    NativeShare::Instance().Share(ShareText(pin), VoxLocalization::GetValueOf("privatecode_share_subject", true),
                                  VoxLocalization::GetValueOf("select_share_app", true), "");
  });
  screen->SetOnClickPrivateCodeShareFBCallback([pin] {
    accounts::FacebookManager::appRequest(ShareText(pin), nullptr, nullptr, nullptr, std::nullopt, "", "Tumbleyard",
                                          nullptr);
  });
}

void PrivateTable::OnReady() {
  MatchHost* host = _controller.Host();
  if (host != nullptr && host->IsChallangeOrInvited()) return;
  for (SeatSlot& seat : _controller.Seats()) {
    // Seats are picked by the invite they still show, so a seat without one stays as it is.
    if (seat.InviteShown()) seat.Hide();
  }
}

void PrivateTable::SendInvitations(const lg::GameplayManager& gameplay) {
  // An Online table goes this way alone and returns even without a room, so the challenged friend
  // below is handled only in the other modes.
  if (_controller.CurrentGameType() == lg::MatchMode::Online) {
    if (const platform::realtime::RoomView* room = gameplay.CurrentRoom()) {
      _controller.StartRoutine(SendAutoTableInvite(room->Name()));
    }
    return;
  }
  MatchHost* host = _controller.Host();
  if (host == nullptr || !host->IsChallangeOrInvited() || host->FriendToChallenge().empty()) return;
  _controller.StartRoutine(SendTableInvite(host->FriendToChallenge()));
}

// The name is taken by value because the routine is suspended while it waits; a reference to the
// caller's string could be dangling by the time it resumes.
engine::Routine PrivateTable::SendAutoTableInvite(std::string aTableName) {
  auto ready = engine::Until(PushReady);
  co_await ready;
  // Only a player signed in with a Facebook account sends this notice; for other account types the
  // routine ends quietly.
  if (accounts::AccountManager::LocalPlayer().GetAccountType() != accounts::AccountType::FACEBOOK) co_return;
  const lg::GameplayManager* gameplay = _controller.Gameplay();
  if (gameplay == nullptr) co_return;
  AutoPushNotifier::OnPlayerJoinedTable(aTableName, gameplay->BetAmount());
}

engine::Routine PrivateTable::SendTableInvite(std::string aFriendId) {
  auto ready = engine::Until(PushReady);
  co_await ready;
  // Read only after the wait: the match may have ended or the room been left meanwhile, and then
  // no invitation goes out.
  const lg::GameplayManager* gameplay = _controller.Gameplay();
  const platform::realtime::RoomView* room = gameplay != nullptr ? gameplay->CurrentRoom() : nullptr;
  if (room == nullptr) co_return;
  std::shared_ptr<accounts::Player> invitee;
  // The id alone is not enough, since the message also needs the friend's data; an id missing from
  // the friends list ends the routine with a warning.
  for (const auto& candidate : accounts::AccountManager::LocalPlayer().Friends()) {
    if (candidate && candidate->Id() == aFriendId) {
      invitee = candidate;
      break;
    }
  }
  if (!invitee) {
    Log::Warning("GameController: SendTableInvite: {0} is not a friend; no invitation sent", aFriendId);
    co_return;
  }
  INotificationApplication* application = LiveNotificationApplication();
  PushNotificationManager* manager = application != nullptr ? application->NotificationManager() : nullptr;
  if (manager == nullptr) co_return;
  std::string nickname = accounts::AccountManager::LocalPlayer().Nickname();
  // The name used at the table wins over the account's nickname, unless it is empty or there is no
  // local player.
  if (const auto& local = gameplay->LocalPlayer(); local && !local->Nickname().empty()) nickname = local->Nickname();
  manager->SendJoinTableInvite(VoxLocalization::GetValueOf("notif_invite_ttl", true),
                               VoxLocalization::GetFormatedValueOf("join_table_message", nickname), false, room->Name(),
                               gameplay->BetAmount(), {{invitee->Id(), invitee->Data()}});
}

// Both callbacks hide the popup before they act, so it does not cover the profile or stay open
// after an invitation. They look the popup up again at that moment instead of keeping the pointer
// from registration.
void PrivateTable::RegisterUICallbacks() {
  if (UI::InGameFriends* popup = FriendsPopup()) {
    popup->SetOnInviteButtonClickedCallback([this](const std::string& id) {
      HideFriendsPopup();
      _controller.StartRoutine(SendTableInvite(id));
    });
    popup->SetOnFriendAvatarClickedCallback([this](bool isLocal, const std::string& id) {
      HideFriendsPopup();
      if (MatchHost* host = _controller.Host()) host->ShowPlayerProfile(isLocal, id);
    });
  }
}

void PrivateTable::_onClickInvite(int seat) {
  if (!_controller.Seat(seat).IsShown()) return;
  if (UI::InGameFriends* popup = FriendsPopup()) popup->Show();
}

}  // namespace Kestrune::Tumbleyard
