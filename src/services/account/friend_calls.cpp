/*
 * Fetches player profiles from the backend and builds the local player's friend list from them.
 * The static calls forward to the instance, whose methods start a backend request and report
 * through the caller's callback. _fetchPlayerProfile is the shared step: the friend list runs it
 * once for each entry, and the local refresh runs it with the local player's own id. Results reach
 * _localPlayer inside the reply handlers, which test self before they use it.
 */
#include <nlohmann/json.hpp>

#include "services/account/account_constants.h"
#include "services/account/account_manager.h"
#include "services/account/backend_error.h"
#include "services/account/flat_json.h"
#include "toolbox/logging/log.h"

namespace Kestrune::ToolBox::Accounts {

using Common::Utilities::Logger::Log;
using platform::backend::CallResult;
namespace wb = wire::backend;

namespace {

// Each record's JSON text is parsed back so that the array holds objects instead of quoted
// strings; empty pointers are skipped.
std::string FriendsJson(const FriendList& friends) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& other : friends) {
    if (other) list.push_back(nlohmann::json::parse(other->ToString(), nullptr, false));
  }
  return list.dump();
}

// Coins and gems are not set here; a credited balance among the user data is added when copyFrom
// copies the record. addData refuses empty values, so such entries are dropped with a log line.
std::shared_ptr<MutablePlayer> ProfileRecord(const std::string& aUID, const wb::PlayerProfileResult& aReply) {
  auto player = std::make_shared<MutablePlayer>();
  player->setId(aUID);
  player->setNickname(aReply.profile.displayName);
  player->setAvatar(aReply.profile.avatarUrl);
  player->setLastLoginTime(aReply.profile.lastLogin ? FromUnixSeconds(*aReply.profile.lastLogin) : kMaxDate);
  for (const auto& [key, record] : aReply.userData) player->addData(key, record.value);
  for (const auto& statistic : aReply.statistics) player->setStat(statistic.statisticName, statistic.value);
  const auto location = aReply.readOnlyData.find(std::string(kLocationKey));
  // The location comes from the read-only data alone. Missing or non-flat text gives the default
  // country, while a flat object without a country leaves it empty.
  const auto members = location == aReply.readOnlyData.end() ? std::nullopt : ReadFlatJson(location->second.value);
  if (!members) {
    player->setCountry(std::string(Constants::DefaultCountry));
  } else {
    if (const auto city = members->find("city"); city != members->end()) player->setCity(city->second);
    if (const auto country = members->find("country"); country != members->end()) player->setCountry(country->second);
    if (const auto continent = members->find("continent"); continent != members->end()) {
      player->setContinent(continent->second);
    }
  }
  return player;
}

}  // namespace

void AccountManager::refreshFriendList(CallbackRefreshFriendList aCallback) {
  Instance()._refreshFriendList(std::move(aCallback));
}
void AccountManager::fetchPlayerProfile(std::string_view aUID, CallbackPlayerProfile aCallback) {
  Instance()._fetchPlayerProfile(aUID, std::move(aCallback));
}
void AccountManager::refreshPlayerProfile(CallbackRefreshPlayerProfile aCallback) {
  Instance()._refreshPlayerProfile(std::move(aCallback));
}

// Starts one profile fetch per friend and calls aCallback after each finished fetch, or just once
// on failure or for an empty list.
void AccountManager::_refreshFriendList(CallbackRefreshFriendList aCallback) {
  Log::Info("ACCOUNTS: FRIENDS: LIST: {0}: Refreshing friend list...", _localPlayer.Id());
  auto self = Self();
  _backend->GetFriendsList(true, [self, aCallback](const CallResult& result, const wb::FriendsListResult& reply) {
    if (!self) return aCallback(ReturnCode::ERROR, 0, 0, {});
    MutablePlayer& player = self->_localPlayer;
    if (!result.Ok()) {
      Log::Error("ACCOUNTS: FRIENDS: LIST: {0}: Failed =>\n{1}", player.Id(), ErrorJson(result));
      return aCallback(ReturnCode::ERROR, 0, 0, {});
    }
    // Cleared only after the call succeeded, so a failed refresh keeps the old list.
    player.clearFriendList();
    const auto totalFriends = static_cast<std::int32_t>(reply.friends.size());
    if (totalFriends == 0) {
      Log::Debug("ACCOUNTS: FRIENDS: LIST: {0}: No friends found!", player.Id());
      return aCallback(ReturnCode::OK, 0, 0, std::string());
    }
    // Shared by the callbacks of all the fetches, so it counts finished ones in order of arrival:
    // three friends report 1/3, 2/3 and 3/3.
    auto currentFriendIndex = std::make_shared<std::int32_t>(0);
    for (const auto& entry : reply.friends) {
      self->_fetchPlayerProfile(entry.friendPlayerId, [self, currentFriendIndex, totalFriends, aCallback](
                                                          ReturnCode, const std::shared_ptr<Player>& profile) {
        auto record = std::make_shared<MutablePlayer>();
        // A failed fetch passes a null profile; copyFrom then leaves the record blank, and it
        // still counts towards the total.
        record->copyFrom(profile.get());
        *currentFriendIndex += 1;
        if (self) {
          MutablePlayer& local = self->_localPlayer;
          local.addFriend(record);
          Log::Debug("ACCOUNTS: FRIENDS: LIST: {0}: Updated => {1}/{2} =>\n{3}", local.Id(), *currentFriendIndex,
                     totalFriends, FriendsJson(local.Friends()));
        }
        aCallback(ReturnCode::OK, *currentFriendIndex, totalFriends, record->Id());
      });
    }
  });
}

void AccountManager::_fetchPlayerProfile(std::string_view aUID, CallbackPlayerProfile aCallback) {
  if (aUID.empty()) {
    Log::Error("ACCOUNTS: PROFILE: FETCH: Player UID cannot be null or empty!");
    aCallback(ReturnCode::BAD_ARGUMENTS, nullptr);
    return;
  }
  Log::Info("ACCOUNTS: PROFILE: FETCH: Requesting profile for => {0}", aUID);
  // The view may not outlive the request, so the callback gets its own copy.
  std::string uid(aUID);
  _backend->GetPlayerProfile(uid, [uid, aCallback](const CallResult& result, const wb::PlayerProfileResult& reply) {
    if (!result.Ok()) {
      Log::Error("ACCOUNTS: PROFILE: FETCH: {0}\n{1}", uid, ErrorJson(result));
      return aCallback(ReturnCode::ERROR, nullptr);
    }
    aCallback(ReturnCode::OK, ProfileRecord(uid, reply));
  });
}

// Merges only data and stats into the local player: keys the backend no longer returns stay, and
// name, avatar, location and balances are not touched. An empty local id also ends as ERROR, since
// _fetchPlayerProfile refuses it.
void AccountManager::_refreshPlayerProfile(CallbackRefreshPlayerProfile aCallback) {
  Log::Info("ACCOUNTS: PLAYER PROFILE: Local Player: Refreshing...");
  auto self = Self();
  _fetchPlayerProfile(_localPlayer.Id(), [self, aCallback](ReturnCode code, const std::shared_ptr<Player>& profile) {
    if (code != ReturnCode::OK || !self) {
      Log::Error("ACCOUNTS: PLAYER PROFILE: Local player: Refresh failed");
      return aCallback(ReturnCode::ERROR);
    }
    MutablePlayer& player = self->_localPlayer;
    for (const auto& [key, value] : profile->Data()) player.addData(key, value);
    for (const auto& [name, value] : profile->Stats()) player.setStat(name, value);
    aCallback(ReturnCode::OK);
  });
}

}  // namespace Kestrune::ToolBox::Accounts
