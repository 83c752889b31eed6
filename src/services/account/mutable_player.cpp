/*
 * Changes and copies the player record. Single-value setters accept anything, keyed changes refuse
 * an empty key with a log line and false, and the list setters replace the whole list. reset and
 * copyFrom work on the whole record except _avatarOriginalURL, which neither touches.
 */
#include "services/account/mutable_player.h"

#include "services/account/account_constants.h"
#include "services/account/balances.h"
#include "toolbox/logging/log.h"

namespace Kestrune::ToolBox::Accounts {

using Common::Utilities::Logger::Log;

// This setter and those down to setContinent return true whatever they are given; only the keyed
// changes can return false.
bool MutablePlayer::setAccountType(AccountType aType) {
  _accountType = aType;
  return true;
}
bool MutablePlayer::setId(std::string aId) {
  _id = std::move(aId);
  return true;
}
bool MutablePlayer::setLastLoginTime(DateTime aLastLoginTime) {
  _lastLoginTime = aLastLoginTime;
  return true;
}
bool MutablePlayer::setAvatarOriginal(std::string aAvatarOriginal) {
  _avatarOriginalURL = std::move(aAvatarOriginal);
  return true;
}
bool MutablePlayer::setNickname(std::string aName) {
  _nickname = std::move(aName);
  return true;
}
bool MutablePlayer::setAvatar(std::string aAvatar) {
  _avatarURL = std::move(aAvatar);
  return true;
}
bool MutablePlayer::setCoins(std::int64_t aAmount) {
  _coins = aAmount;
  return true;
}
bool MutablePlayer::setGems(std::int64_t aAmount) {
  _gems = aAmount;
  return true;
}
bool MutablePlayer::setCity(std::string aCity) {
  _city = std::move(aCity);
  return true;
}
bool MutablePlayer::setCountry(std::string aCountry) {
  _country = std::move(aCountry);
  return true;
}
bool MutablePlayer::setContinent(std::string aContinent) {
  _continent = std::move(aContinent);
  return true;
}

// Replaces an existing value. An empty value is refused as well, so a key cannot be blanked here;
// removeData drops it.
bool MutablePlayer::addData(std::string_view aKey, std::string_view aValue) {
  if (aKey.empty() || aValue.empty()) {
    Log::Error("ACCOUNTS: PLAYER: SetData: {0}: Invalid arguments => key={1}, value={2}", _id, aKey, aValue);
    return false;
  }
  _data[std::string(aKey)] = std::string(aValue);
  return true;
}

// Removing a key that is not there also returns true.
bool MutablePlayer::removeData(std::string_view aKey) {
  if (aKey.empty()) {
    Log::Error("ACCOUNTS: PLAYER: UnsetData: {0}: Invalid argument => key={1}", _id, aKey);
    return false;
  }
  _data.erase(std::string(aKey));
  return true;
}

// Zero and negative values are accepted; an existing stat is overwritten, not added to.
bool MutablePlayer::setStat(std::string_view aKey, std::int32_t aValue) {
  if (aKey.empty()) {
    Log::Error("ACCOUNTS: PLAYER: setStat: {0}: Invalid argument => key={1}", _id, aKey);
    return false;
  }
  _stats[std::string(aKey)] = aValue;
  return true;
}

bool MutablePlayer::unsetStat(std::string_view aKey) {
  if (aKey.empty()) {
    Log::Error("ACCOUNTS: PLAYER: unsetStat: {0}: Invalid argument => key={1}", _id, aKey);
    return false;
  }
  _stats.erase(std::string(aKey));
  return true;
}

void MutablePlayer::setInventory(const Accounts::Inventory& aInventory) {
  // Clearing first would empty the source if it were this same list.
  if (&aInventory == &_inventory) return;
  _inventory.clear();
  _inventory.insert(_inventory.end(), aInventory.begin(), aInventory.end());
}

// Copies the pointers, so both lists then share the same player records.
void MutablePlayer::setFriendList(const FriendList& aFriendList) {
  if (&aFriendList == &_friends) return;
  _friends.clear();
  _friends.insert(_friends.end(), aFriendList.begin(), aFriendList.end());
}

void MutablePlayer::reset() {
  _accountType = AccountType::UNKNOWN;
  _id.clear();
  _nickname.clear();
  _avatarURL.clear();
  _city.clear();
  _country.clear();
  _continent.clear();
  _lastLoginTime = kMaxDate;
  _coins = 0;
  _gems = 0;
  _data.clear();
  _stats.clear();
  _friends.clear();
  _inventory.clear();
}

void MutablePlayer::copyFrom(const Player* aOther) {
  // Copying a record onto itself would add its credited balances a second time.
  if (aOther == nullptr || aOther == this) return;
  _accountType = aOther->GetAccountType();
  _id = aOther->Id();
  _nickname = aOther->Nickname();
  _avatarURL = aOther->Avatar();
  _lastLoginTime = aOther->LastLoginTime();
  _data = aOther->Data();
  // _data must be copied first, since the balance is read from it. 100 coins with a credited "50"
  // give 150, and the "50" stays in _data, so a copy of this copy holds 200.
  _coins = aOther->Coins() + ReadBalance(_data, kBalanceCoins);
  _gems = aOther->Gems() + ReadBalance(_data, kBalanceGems);
  _inventory = aOther->Inventory();
  _stats = aOther->Stats();
  _friends = aOther->Friends();
  _city = aOther->City();
  _country = aOther->Country();
  _continent = aOther->Continent();
}

}  // namespace Kestrune::ToolBox::Accounts
