/*
 * Turns a login reply into the local player's record and ends the login. _onLoginReply rebuilds
 * _localPlayer, _applyDefaultProfile fills in a missing name or avatar, and _locate looks up the
 * place when the data holds no usable location. _completeLogin then reports success, directly or
 * from the lookup's callback, while _onLoginError reports failure. _loginTypeInProgress must stay
 * set until one of those two clears it, because the profile defaults depend on it.
 */
#include <nlohmann/json.hpp>

#include "services/account/account_constants.h"
#include "services/account/account_manager.h"
#include "services/account/backend_error.h"
#include "services/account/balances.h"
#include "services/account/flat_json.h"
#include "services/account/inventory_items.h"
#include "services/social/facebook_manager.h"
#include "toolbox/downloads/download_manager.h"
#include "toolbox/logging/log.h"
#include "toolbox/util/helpers.h"

namespace Kestrune::ToolBox::Accounts {

using Common::Utilities::Download;
using Common::Utilities::DownloadManager;
using Common::Utilities::Helpers;
using Common::Utilities::Logger::Log;

namespace {

std::string GeneratedNickname() {
  return std::string(AccountManager::PROFILE_DEFAULT_NICKNAME) + Helpers::getNumericString(5);
}

}  // namespace

void AccountManager::_onLoginReply(const wire::backend::LoginResult& aReply) {
  _sessionTicket = aReply.sessionTicket;
  _newAccount = aReply.newlyCreated;
  // A reply without the payload is handled as an empty one, so the player gets default values and
  // zero balances.
  const wire::backend::CombinedInfo info = aReply.infoResultPayload.value_or(wire::backend::CombinedInfo{});
  _titleData = info.titleData;

  // The reset comes first, as it would wipe the fields set below; the lists and stats of an
  // earlier player go with it.
  _localPlayer.reset();
  _localPlayer.setAccountType(_loginTypeInProgress);
  _localPlayer.setId(aReply.playFabId);
  // The clock's milliseconds are floored to DateTime's whole seconds: 1999 ms becomes 1 s.
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::sys_time<std::chrono::milliseconds>{
      std::chrono::milliseconds{GetRuntime().GetWorld().clock->UtcMilliseconds()}});
  _localPlayer.setLastLoginTime(aReply.lastLoginTime ? FromUnixSeconds(*aReply.lastLoginTime) : now);
  // Read-only entries win over user entries of the same key; empty values are kept as well.
  PlayerData data;
  for (const auto& [key, record] : info.userData) data[key] = record.value;
  for (const auto& [key, record] : info.readOnlyData) data[key] = record.value;
  // SetData takes the map as it is; addData would refuse the empty values.
  _localPlayer.SetData(std::move(data));
  for (const auto& statistic : info.statistics) _localPlayer.setStat(statistic.statisticName, statistic.value);
  _localPlayer.setInventory(ToItems(info.inventory));
  _applyDefaultProfile(info.accountInfo);

  // Balances are read from the read-only entries alone, so a user entry under a balance key adds
  // nothing. The credited text and the currency are summed: "250" and 30 give 280.
  std::map<std::string, std::string> readOnly;
  for (const auto& [key, record] : info.readOnlyData) readOnly[key] = record.value;
  _localPlayer.setCoins(ReadBalance(readOnly, kBalanceCoins) + CurrencyAmount(info.virtualCurrency, VC_COINS));
  _localPlayer.setGems(ReadBalance(readOnly, kBalanceGems) + CurrencyAmount(info.virtualCurrency, VC_GEMS));

  const auto location = _localPlayer.Data().find(std::string(kLocationKey));
  const auto members = location == _localPlayer.Data().end() ? std::nullopt : ReadFlatJson(location->second);
  if (!members) {
    // The login is completed later, in the lookup's callback, so this path must not reach
    // _completeLogin below.
    _locate();
    return;
  }
  if (const auto city = members->find("city"); city != members->end()) _localPlayer.setCity(city->second);
  if (const auto country = members->find("country"); country != members->end())
    _localPlayer.setCountry(country->second);
  if (const auto continent = members->find("continent"); continent != members->end()) {
    _localPlayer.setContinent(continent->second);
  }
  _completeLogin();
}

// The backend's name and avatar win. A default replaces only an empty one; it is sent to the
// backend and set locally without waiting for the answer.
void AccountManager::_applyDefaultProfile(const wire::backend::PlayerProfile& aAccountInfo) {
  std::string name = aAccountInfo.displayName;
  std::string avatar = aAccountInfo.avatarUrl;
  std::string fallbackName;
  switch (_loginTypeInProgress) {
    case AccountType::FACEBOOK: {
      const UserProfile& user = FacebookManager::CurrentUser();
      _localPlayer.setAvatarOriginal(user.PhotoURL());
      fallbackName = user.Nickname();
      break;
    }
    case AccountType::GOOGLEPLAY: {
      const platform::games::GamesUser& user = _games->LocalUser();
      _localPlayer.setAvatarOriginal(user.avatarUrl.empty() ? std::string(PROFILE_DEFAULT_AVATAR) : user.avatarUrl);
      fallbackName = user.userName.empty() ? GeneratedNickname() : user.userName;
      break;
    }
    default:
      _localPlayer.setAvatarOriginal(std::string(PROFILE_DEFAULT_AVATAR));
      fallbackName = GeneratedNickname();
  }
  auto ignore = [](ReturnCode) {};
  // An empty fallback (a social profile without a first name) is not sent: the backend refuses it.
  if (name.empty() && !fallbackName.empty()) {
    name = fallbackName;
    _setNickname(name, ignore);
  }
  // The switch above has already set AvatarOriginal, so it can serve as the fallback; a source
  // without a picture leaves the avatar empty.
  if (avatar.empty()) {
    avatar = _localPlayer.AvatarOriginal();
    if (!avatar.empty()) _setAvatar(avatar, ignore);
  }
  _localPlayer.setNickname(name);
  _localPlayer.setAvatar(avatar);
}

// A failed lookup does not fail the login: both callbacks go on to _completeLogin, with the
// default country when none was found.
void AccountManager::_locate() {
  auto self = Self();
  auto found = [self](const std::shared_ptr<Download>& entry) {
    if (!self) return;
    const auto members = ReadFlatJson(entry->AsString());
    if (members) {
      if (const auto city = members->find("city"); city != members->end()) self->_localPlayer.setCity(city->second);
      if (const auto code = members->find("country_code"); code != members->end()) {
        self->_localPlayer.setCountry(code->second);
      }
    }
    // Still empty since the reset unless the reply held a country_code; unreadable text ends up
    // here too.
    if (self->_localPlayer.Country().empty()) self->_localPlayer.setCountry(std::string(Constants::DefaultCountry));
    self->_completeLogin();
  };
  auto failed = [self](const std::shared_ptr<Download>& /*entry*/, const std::string& /*error*/) {
    if (!self) return;
    self->_localPlayer.setCountry(std::string(Constants::DefaultCountry));
    self->_completeLogin();
  };
  DownloadManager::get(Constants::GeoIPServiceURL, Download::Priority::Highest, Constants::DownloadGroup, found,
                       failed);
}

// Type and callback are emptied before the callback runs, so it fires once, and a new login
// started inside it keeps its own.
void AccountManager::_completeLogin() {
  const AccountType type = std::exchange(_loginTypeInProgress, AccountType::UNKNOWN);
  Log::Info("ACCOUNTS: LOGIN: {0}: Title Data =>\n{1}", type, nlohmann::json(_titleData).dump());
  Log::Info("ACCOUNTS: LOGIN: {0}: Success =>\n{1}", type, _localPlayer.toJSON());
  if (auto callback = std::exchange(_loginCallback, {})) callback(ReturnCode::OK);
}

// The type is logged before it is cleared. _localPlayer is not touched and keeps what it held.
void AccountManager::_onLoginError(const platform::backend::CallResult& aError) {
  Log::Error("ACCOUNTS: LOGIN: {0}\n{1}", _loginTypeInProgress, ErrorJson(aError));
  _loginTypeInProgress = AccountType::UNKNOWN;
  _sessionToken.clear();
  if (auto callback = std::exchange(_loginCallback, {})) callback(ReturnCode::ERROR);
}

}  // namespace Kestrune::ToolBox::Accounts
