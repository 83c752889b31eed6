#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "services/account/profile_data.h"
#include "services/notifications/notification_application.h"
#include "services/notifications/pending_notifications.h"

namespace app {

class Game;

// How players meet at a private table: by a friend's table code, by challenging a friend from the
// friends screen, and by an invitation that arrives as a push. It also fills both friends lists at
// sign-in and publishes where pushes reach this player.
class PrivateTables final : public Kestrune::Tumbleyard::INotificationApplication {
 public:
  using ProfileData = Kestrune::ToolBox::Accounts::ProfileData;
  using TableInfo = Kestrune::ToolBox::Accounts::TableInfo;
  using NotificationList = Kestrune::Tumbleyard::NotificationList;

  explicit PrivateTables(Game& game) : _game(game) {}

  // The lobby's friends button, the friends screen and the options screen's join by code.
  void RegisterUICallbacks();

  // The options screen's join by code: the friends' tables are asked for together, and the first
  // whose code is exactly the text typed is joined.
  void JoinWithCode(const std::string& aPin);
  void _setupAndShowChallengeGameOptions(const std::string& a_strOtherPlayerID);
  void _customInviteFacebookFriends();
  // Shows the newest of the entries and consumes it; false for an empty list.
  bool onPushNotificationRecieved(NotificationList& a_lstNotifications);
  void onInviteAccpeted(const std::string& aSenderID);

  // After sign-in: both friends lists refilled, the push id published, pending entries offered.
  void RefreshFriendLists();
  void PublishNotificationID();
  void OfferPendingNotifications();

  Kestrune::Tumbleyard::PushNotificationManager* NotificationManager() override;
  std::string NotificationIdOf(const std::map<std::string, std::string>& aPublicData) override;

 private:
  struct CodeSearch {
    int pending = 0;
    bool found = false;
  };
  void _onFriendTable(const std::shared_ptr<CodeSearch>& search, const std::string& pin,
                      const std::optional<TableInfo>& table);
  // A found table is joined when the shown coins cover its stake; the dialog says why not otherwise.
  void _joinIfAffordable(const TableInfo& table);
  void _showInvitation(const Kestrune::Tumbleyard::NotificationEntry& entry, bool automatic);
  // A push that names a screen of the lobby: the shop on one of its tabs, or the lucky spin.
  void _openScreen(const Kestrune::Tumbleyard::NotificationEntry& entry);

  Game& _game;
};

}  // namespace app
