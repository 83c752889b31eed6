#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "wire/backend/limits.h"

// What the backend answers inside the envelope's "Data". Times are whole seconds since 1970 (UTC).
namespace wire::backend {

struct DataRecord {
  std::string value;
  std::string permission;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("Value", self.value, TextLimit{limits::kDataUpdate.value.maxBytes});
    v.Field("Permission", self.permission, limits::kPermission);
  }
};
using DataRecords = std::map<std::string, DataRecord>;

struct Statistic {
  std::string statisticName;
  std::int32_t value = 0;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("StatisticName", self.statisticName, limits::kStatisticName);
    v.Field("Value", self.value, limits::kInt32);
  }
};

struct ItemInstance {
  std::string itemInstanceId;
  std::string itemId;
  std::string displayName;
  std::optional<std::int64_t> purchaseDate;
  std::optional<std::int64_t> expiration;  // none: never expires
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("ItemInstanceId", self.itemInstanceId, limits::kItemId);
    v.Field("ItemId", self.itemId, limits::kItemId);
    v.Field("DisplayName", self.displayName, limits::kItemText);
    v.Field("PurchaseDate", self.purchaseDate, limits::kUnixSeconds);
    v.Field("Expiration", self.expiration, limits::kUnixSeconds);
  }
};

using Currencies = std::map<std::string, std::int32_t>;

struct PlayerProfile {
  std::string playerId;
  std::string displayName;
  std::string avatarUrl;
  std::optional<std::int64_t> lastLogin;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("PlayerId", self.playerId, TextLimit{limits::kPlayerId.maxBytes});
    v.Field("DisplayName", self.displayName, TextLimit{limits::kDisplayName.maxBytes});
    v.Field("AvatarUrl", self.avatarUrl, limits::kOptionalUrl);
    v.Field("LastLogin", self.lastLogin, limits::kUnixSeconds);
  }
};

// Everything a sign-in hands back about the player.
struct CombinedInfo {
  PlayerProfile accountInfo;
  DataRecords userData;
  DataRecords readOnlyData;
  std::vector<Statistic> statistics;
  std::map<std::string, std::string> titleData;
  std::vector<ItemInstance> inventory;
  Currencies virtualCurrency;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("AccountInfo", self.accountInfo);
    v.Field("UserData", self.userData, limits::kDataRecords);
    v.Field("ReadOnlyData", self.readOnlyData, limits::kDataRecords);
    v.Field("Statistics", self.statistics, limits::kStatistics);
    v.Field("TitleData", self.titleData, limits::kTitleData);
    v.Field("Inventory", self.inventory, limits::kItems);
    v.Field("VirtualCurrency", self.virtualCurrency, limits::kCurrencies, limits::kAmount);
  }
};

struct LoginResult {
  std::string playFabId;
  std::string sessionTicket;
  bool newlyCreated = false;
  std::optional<std::int64_t> lastLoginTime;      // none at the first sign-in
  std::optional<CombinedInfo> infoResultPayload;  // players only
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("PlayFabId", self.playFabId, limits::kPlayerId);
    v.Field("SessionTicket", self.sessionTicket, TextLimit{limits::kTicket.maxBytes, true});
    v.Field("NewlyCreated", self.newlyCreated);
    v.Field("LastLoginTime", self.lastLoginTime, limits::kUnixSeconds);
    v.Field("InfoResultPayload", self.infoResultPayload);
  }
};

struct PhotonTokenResult {
  std::string photonCustomAuthenticationToken;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("PhotonCustomAuthenticationToken", self.photonCustomAuthenticationToken,
            TextLimit{limits::kTicket.maxBytes, true});
  }
};

struct EmptyResult {
  template <class Self, class V>
  static void Fields(Self& /*self*/, V& /*v*/) {}
};

struct ReadOnlyDataResult {
  DataRecords data;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("Data", self.data, limits::kDataRecords);
  }
};

struct InventoryResult {
  std::vector<ItemInstance> inventory;
  Currencies virtualCurrency;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("Inventory", self.inventory, limits::kItems);
    v.Field("VirtualCurrency", self.virtualCurrency, limits::kCurrencies, limits::kAmount);
  }
};

// Another player as anyone may see them: public user data only, and of the read-only data the location.
struct PlayerProfileResult {
  PlayerProfile profile;
  std::vector<Statistic> statistics;
  DataRecords userData;
  DataRecords readOnlyData;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("Profile", self.profile);
    v.Field("Statistics", self.statistics, limits::kStatistics);
    v.Field("UserData", self.userData, limits::kDataRecords);
    v.Field("ReadOnlyData", self.readOnlyData, limits::kDataRecords);
  }
};

struct FriendInfo {
  std::string friendPlayerId;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("FriendPlayerId", self.friendPlayerId, limits::kPlayerId);
  }
};

struct FriendsListResult {
  std::vector<FriendInfo> friends;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("Friends", self.friends, limits::kFriends);
  }
};

struct AddFriendResult {
  bool created = false;  // false: they were friends already
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("Created", self.created);
  }
};

}  // namespace wire::backend
