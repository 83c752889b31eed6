#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/account/account_manager.h"

namespace Kestrune::ToolBox::Accounts {

// The table a player sits at, as friends read it to join: the room, its stake, the code typed to
// find it, its seats and its rule variation (1 Classic, 2 Master, 3 Quick).
struct TableInfo {
  TableInfo(std::string aTableID, std::int64_t aTableBet, std::string aTablePin, std::int32_t aTablePlayers,
            std::int32_t aTableType)
      : TableID(std::move(aTableID)),
        TableBet(aTableBet),
        TablePin(std::move(aTablePin)),
        TablePlayers(aTablePlayers),
        TableType(aTableType) {}

  std::string TableID;
  std::int64_t TableBet = 0;
  std::string TablePin;
  std::int32_t TablePlayers = 0;
  std::int32_t TableType = 0;
};

// The public part of a player's record that friends read: where pushes reach them, and the table
// they sit at, if any.
class ProfileData {
 public:
  using Table = Accounts::TableInfo;

  const std::string& NotificationID() const { return _notificationID; }
  void SetNotificationID(std::string id) { _notificationID = std::move(id); }
  const std::optional<Table>& TableInfo() const { return _tableInfo; }
  void SetTableInfo(std::optional<Table> table) { _tableInfo = std::move(table); }

  // Compact JSON, every key written, no table as null.
  std::string ToJson() const;

 private:
  std::string _notificationID;
  std::optional<Table> _tableInfo;
};

// Reads and writes the record kept under "profile" in a player's public data.
class ProfileDataHandler {
 public:
  static constexpr std::string_view PROFILE_KEY = "profile";

  // An absent or unreadable record is an empty one; keys that a record lacks take their defaults.
  static ProfileData _parseProfileData(const PlayerData& aData);
  static ProfileData GetLocalPlayerData();
  static ProfileData GetOtherPlayerData(const PlayerData& aData);
  static void SaveLocalPlayerData(const ProfileData& aData, AccountManager::CallbackUpdateData aCallback = {});
};

}  // namespace Kestrune::ToolBox::Accounts
