#pragma once

#include <map>
#include <string>
#include <vector>

#include "wire/backend/limits.h"

// What the client sends; every record bounds its own members (limits.h).
namespace wire::backend {

struct CustomLoginRequest {
  std::string titleId;
  std::string customId;
  bool createAccount = false;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("TitleId", self.titleId, limits::kTitleId);
    v.Field("CustomId", self.customId, limits::kCustomId);
    v.Field("CreateAccount", self.createAccount);
  }
};

struct DeviceLoginRequest {
  std::string titleId;
  std::string deviceId;
  std::string deviceModel;
  std::string os;
  bool createAccount = false;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("TitleId", self.titleId, limits::kTitleId);
    v.Field("DeviceId", self.deviceId, limits::kDeviceId);
    v.Field("DeviceModel", self.deviceModel, limits::kDeviceText);
    v.Field("OS", self.os, limits::kDeviceText);
    v.Field("CreateAccount", self.createAccount);
  }
};

// The social network's user id with the access token that proves it.
struct SocialLoginRequest {
  std::string titleId;
  std::string socialId;
  std::string accessToken;
  bool createAccount = false;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("TitleId", self.titleId, limits::kTitleId);
    v.Field("SocialId", self.socialId, limits::kSocialId);
    v.Field("AccessToken", self.accessToken, limits::kSecret);
    v.Field("CreateAccount", self.createAccount);
  }
};

// The games platform's user id with the server code it handed out for this sign-in.
struct GamesLoginRequest {
  std::string titleId;
  std::string gamesUserId;
  std::string serverAuthCode;
  bool createAccount = false;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("TitleId", self.titleId, limits::kTitleId);
    v.Field("GamesUserId", self.gamesUserId, limits::kSocialId);
    v.Field("ServerAuthCode", self.serverAuthCode, limits::kSecret);
    v.Field("CreateAccount", self.createAccount);
  }
};

struct PhotonTokenRequest {
  std::string photonApplicationId;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("PhotonApplicationId", self.photonApplicationId, limits::kApplicationId);
  }
};

struct DisplayNameRequest {
  std::string displayName;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("DisplayName", self.displayName, limits::kDisplayName);
  }
};

struct AvatarUrlRequest {
  std::string imageUrl;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("ImageUrl", self.imageUrl, limits::kUrl);
  }
};

inline constexpr std::string_view kPermissionPrivate = "Private";
inline constexpr std::string_view kPermissionPublic = "Public";

struct UpdateUserDataRequest {
  std::map<std::string, std::string> data;
  std::vector<std::string> keysToRemove;
  std::string permission{kPermissionPrivate};
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("Data", self.data, limits::kDataUpdate);
    v.Field("KeysToRemove", self.keysToRemove, limits::kDataKeys);
    v.Field("Permission", self.permission, limits::kPermission);
  }
};

struct ReadOnlyDataRequest {
  std::vector<std::string> keys;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("Keys", self.keys, limits::kDataKeys);
  }
};

struct EmptyRequest {
  template <class Self, class V>
  static void Fields(Self& /*self*/, V& /*v*/) {}
};

struct PlayerProfileRequest {
  std::string playerId;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("PlayerId", self.playerId, limits::kPlayerId);
  }
};

struct FriendsListRequest {
  bool includeSocialFriends = false;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("IncludeSocialFriends", self.includeSocialFriends);
  }
};

struct AddFriendRequest {
  std::string friendPlayerId;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("FriendPlayerId", self.friendPlayerId, limits::kPlayerId);
  }
};

struct CatalogRequest {
  std::string catalogVersion;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("CatalogVersion", self.catalogVersion, limits::kCatalogVersion);
  }
};

struct PurchaseRequest {
  std::string catalogVersion;
  std::string itemId;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("CatalogVersion", self.catalogVersion, limits::kCatalogVersion);
    v.Field("ItemId", self.itemId, limits::kItemId);
  }
};

}  // namespace wire::backend
