/*
 * Carries the calls that act on the account: realtime token, nickname, avatar, player data and
 * inventory. Each static call forwards to the underscore method on the singleton, which sends its
 * request through _backend and reports through the caller's callback. Bad arguments are answered
 * before the method returns, with no request sent; other outcomes are reported from the reply. A
 * failed reply is logged and leaves _localPlayer as it was, while a good one updates the record
 * before the callback runs, so the callback already reads the new values. The realtime token is
 * the exception, as it is handed over and not kept.
 */
#include "services/account/account_constants.h"
#include "services/account/account_manager.h"
#include "services/account/backend_error.h"
#include "services/account/balances.h"
#include "services/account/inventory_items.h"
#include "toolbox/logging/log.h"

namespace Kestrune::ToolBox::Accounts {

using Common::Utilities::Logger::Log;
using platform::backend::CallResult;
namespace wb = wire::backend;

void AccountManager::getPhotonToken(std::string_view aAppId, CallbackPhotonToken aCallback) {
  Instance()._getPhotonToken(aAppId, std::move(aCallback));
}
void AccountManager::setNickname(std::string_view aName, CallbackSetNickname aCallback) {
  Instance()._setNickname(aName, std::move(aCallback));
}
void AccountManager::setAvatar(std::string_view aAvatarURL, CallbackSetAvatar aCallback) {
  Instance()._setAvatar(aAvatarURL, std::move(aCallback));
}
void AccountManager::updateData(const DataList& aDataList, bool aPrivate, CallbackUpdateData aCallback) {
  Instance()._updateData(aDataList, aPrivate, std::move(aCallback));
}
void AccountManager::refreshInventory(CallbackRefreshInventory aCallback) {
  Instance()._refreshInventory(std::move(aCallback));
}

void AccountManager::_getPhotonToken(std::string_view aAppId, CallbackPhotonToken aCallback) {
  // Sign-in is tested before the argument, so a signed-out caller with an empty id gets NOT_READY,
  // not BAD_ARGUMENTS.
  if (!IsLoggedIn()) {
    Log::Error("ACCOUNTS: PHOTON: TOKEN: A sign-in is needed before a realtime token can be had");
    aCallback(ReturnCode::NOT_READY, std::nullopt);
    return;
  }
  if (aAppId.empty()) {
    Log::Error("ACCOUNTS: PHOTON: TOKEN: {0}: The realtime application id must not be empty", _localPlayer.Id());
    aCallback(ReturnCode::BAD_ARGUMENTS, std::nullopt);
    return;
  }
  Log::Info("ACCOUNTS: PHOTON: TOKEN: {0}: Requesting a realtime token...", _localPlayer.Id());
  auto self = Self();
  // The view is copied into a string of its own for the request.
  _backend->GetRealtimeToken(std::string(aAppId),
                             [self, aCallback](const CallResult& result, const wb::PhotonTokenResult& reply) {
                               // Success needs nothing from the manager, so the token is delivered
                               // even if the handle is empty by then. Only the error log reads the
                               // player, and it falls back to an empty id.
                               if (result.Ok()) {
                                 aCallback(ReturnCode::OK, reply.photonCustomAuthenticationToken);
                                 return;
                               }
                               Log::Error("ACCOUNTS: PHOTON: TOKEN: {0}: Failed =>\n{1}",
                                          self ? self->_localPlayer.Id() : std::string(), ErrorJson(result));
                               aCallback(ReturnCode::ERROR, std::nullopt);
                             });
}

void AccountManager::_setNickname(std::string_view aName, CallbackSetNickname aCallback) {
  if (aName.empty()) {
    Log::Error("ACCOUNTS: PROFILE: NICKNAME: {0}: Nickname can't be null or empty: {1}", _localPlayer.Id(), aName);
    aCallback(ReturnCode::BAD_ARGUMENTS);
    return;
  }
  Log::Info("ACCOUNTS: PROFILE: NICKNAME: {0}: Attempting to set nickname => {1}", _localPlayer.Id(), aName);
  auto self = Self();
  // The reply may come after the caller's text is gone, so the lambda holds its own copy and not
  // the view.
  std::string name(aName);
  _backend->UpdateDisplayName(name, [self, name, aCallback](const CallResult& result, const wb::DisplayNameRequest&) {
    // The handle is tested before the player is touched; if the manager is gone, the caller still
    // hears ERROR.
    if (!self) return aCallback(ReturnCode::ERROR);
    if (!result.Ok()) {
      Log::Error("ACCOUNTS: PROFILE: NICKNAME: {0}: Failed =>\n{1}", self->_localPlayer.Id(), ErrorJson(result));
      return aCallback(ReturnCode::ERROR);
    }
    Log::Info("ACCOUNTS: PROFILE: NICKNAME: {0}: Updated => {1}", self->_localPlayer.Id(), name);
    // The record takes the name that was sent; the name in the reply is not read.
    self->_localPlayer.setNickname(name);
    aCallback(ReturnCode::OK);
  });
}

void AccountManager::_setAvatar(std::string_view aAvatarURL, CallbackSetAvatar aCallback) {
  if (aAvatarURL.empty()) {
    Log::Error("ACCOUNTS: PROFILE: AVATAR: {0}: Avatar can't be null or empty: {1}", _localPlayer.Id(), aAvatarURL);
    aCallback(ReturnCode::BAD_ARGUMENTS);
    return;
  }
  Log::Info("ACCOUNTS: PROFILE: AVATAR: {0}: Attempting to set avatar => {1}", _localPlayer.Id(), aAvatarURL);
  auto self = Self();
  // This copy serves both the request and the later update of the record, since aAvatarURL is only
  // a view.
  std::string url(aAvatarURL);
  _backend->UpdateAvatarUrl(url, [self, url, aCallback](const CallResult& result, const wb::EmptyResult&) {
    if (!self) return aCallback(ReturnCode::ERROR);
    if (!result.Ok()) {
      Log::Error("ACCOUNTS: PROFILE: AVATAR: {0}: Failed =>\n{1}", self->_localPlayer.Id(), ErrorJson(result));
      return aCallback(ReturnCode::ERROR);
    }
    Log::Info("ACCOUNTS: PROFILE: AVATAR: {0}: Updated => {1}", self->_localPlayer.Id(), url);
    // The reply carries no address, so the one that was sent is stored.
    self->_localPlayer.setAvatar(url);
    aCallback(ReturnCode::OK);
  });
}

void AccountManager::_updateData(const DataList& aDataList, bool aPrivate, CallbackUpdateData aCallback) {
  // An empty list would change nothing, so it is refused without a request.
  if (aDataList.empty()) {
    Log::Error("ACCOUNTS: DATA: ADD: {0}: Arguments can't be null or empty!", _localPlayer.Id());
    aCallback(ReturnCode::BAD_ARGUMENTS);
    return;
  }
  std::map<std::string, std::string> data;
  std::vector<std::string> removed;
  // Splits the list into what to write and what to delete. {"a": "1", "b": nothing} gives data
  // {"a": "1"} and removed {"b"}. An empty text still counts as a value and is written, not
  // deleted. Keys are unique in the map, so none can land on both sides.
  for (const auto& [key, value] : aDataList) {
    if (value) {
      data[key] = *value;
    } else {
      removed.push_back(key);
    }
  }
  auto self = Self();
  // The lambda captures copies of both collections, because the locals end with this method and
  // the reply still needs them.
  _backend->UpdateUserData(
      data, removed, aPrivate, [self, data, removed, aCallback](const CallResult& result, const wb::EmptyResult&) {
        if (!self) return aCallback(ReturnCode::ERROR);
        MutablePlayer& player = self->_localPlayer;
        if (!result.Ok()) {
          Log::Error("ACCOUNTS: PROFILE: DATA: {0}: Failed =>\n{1}", player.Id(), ErrorJson(result));
          return aCallback(ReturnCode::ERROR);
        }
        Log::Info("ACCOUNTS: PROFILE: DATA: {0}: Success => updated={1} removed={2}", player.Id(), data.size(),
                  removed.size());
        // Repeats on the local record what the backend has just accepted. The reply is empty, so
        // the sent values are the only source, and no second read is made.
        for (const auto& [key, value] : data) player.addData(key, value);
        for (const auto& key : removed) player.removeData(key);
        aCallback(ReturnCode::OK);
      });
}

// Makes two requests in a row, the inventory and then the credited balances, and joins their
// results. The record is written only when both have succeeded, so a failure of either leaves
// coins, gems and items untouched and a caller never sees new items beside old balances.
void AccountManager::_refreshInventory(CallbackRefreshInventory aCallback) {
  Log::Info("ACCOUNTS: INVENTORY: {0}: Refreshing...", _localPlayer.Id());
  auto self = Self();
  _backend->GetInventory([self, aCallback](const CallResult& result, const wb::InventoryResult& inventory) {
    if (!self) return aCallback(ReturnCode::ERROR);
    if (!result.Ok()) {
      Log::Error("ACCOUNTS: INVENTORY: {0}: Refresh failed =>\n{1}", self->_localPlayer.Id(), ErrorJson(result));
      return aCallback(ReturnCode::ERROR);
    }
    // Sent from inside the first reply, so a failed inventory call costs no second request. The
    // inventory is captured by value, since the reference belongs to a callback that will have
    // returned by then.
    self->_backend->GetReadOnlyData(
        {std::string(kBalanceCoins), std::string(kBalanceGems)},
        [self, inventory, aCallback](const CallResult& balanceResult, const wb::ReadOnlyDataResult& balances) {
          if (!self) return aCallback(ReturnCode::ERROR);
          MutablePlayer& player = self->_localPlayer;
          if (!balanceResult.Ok()) {
            Log::Error("ACCOUNTS: INVENTORY: BALANCE : {0}: Refresh failed =>\n{1}", player.Id(),
                       ErrorJson(balanceResult));
            return aCallback(ReturnCode::ERROR);
          }
          std::map<std::string, std::string> credited;
          // Keeps just the text of each record, in the plain map that ReadBalance takes.
          for (const auto& [key, record] : balances.data) credited[key] = record.value;
          // A balance is kept in two places, and the player sees their sum: 200 credited in the
          // read-only data and 50 in the currency make 250. Dropping either term would show too
          // little.
          player.setCoins(ReadBalance(credited, kBalanceCoins) + CurrencyAmount(inventory.virtualCurrency, VC_COINS));
          player.setGems(ReadBalance(credited, kBalanceGems) + CurrencyAmount(inventory.virtualCurrency, VC_GEMS));
          player.setInventory(ToItems(inventory.inventory));
          // Logged after the setters, so the line shows the sums now held by the record.
          Log::Info("ACCOUNTS: INVENTORY: {0}: Refreshed => Coins[{1}] Gems[{2}]\nInventory => {3}", player.Id(),
                    player.Coins(), player.Gems(), InventoryJson(player.Inventory()));
          aCallback(ReturnCode::OK);
        });
  });
}

}  // namespace Kestrune::ToolBox::Accounts
