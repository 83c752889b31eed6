/*
 * Stores a player's record in memory and offers two ways to change it. The capitalised setters
 * come from Player and replace a value unchecked, while the lower-case methods add checks and
 * logging for keyed data and stats. AccountManager fills the local player and the records of
 * friends through them, and copyFrom carries one record into another. Nothing here locks, so use
 * from several threads needs outside ordering.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/account/player.h"

namespace Kestrune::ToolBox::Accounts {

// The one kind of player record. Keyed changes check their key and log what they refuse.
class MutablePlayer : public Player {
 public:
  // The getters for text, maps and lists return references into the record, which show later
  // changes; copy what must outlast one.
  AccountType GetAccountType() const override { return _accountType; }
  void SetAccountType(AccountType value) override { _accountType = value; }
  const std::string& Id() const override { return _id; }
  void SetId(std::string value) override { _id = std::move(value); }
  DateTime LastLoginTime() const override { return _lastLoginTime; }
  void SetLastLoginTime(DateTime value) override { _lastLoginTime = value; }
  const std::string& Nickname() const override { return _nickname; }
  void SetNickname(std::string value) override { _nickname = std::move(value); }
  const std::string& AvatarOriginal() const override { return _avatarOriginalURL; }
  void SetAvatarOriginal(std::string value) override { _avatarOriginalURL = std::move(value); }
  const std::string& Avatar() const override { return _avatarURL; }
  void SetAvatar(std::string value) override { _avatarURL = std::move(value); }
  const PlayerData& Data() const override { return _data; }
  // Replaces the whole map and keeps empty keys and values, which addData would refuse.
  void SetData(PlayerData value) override { _data = std::move(value); }
  std::int64_t Coins() const override { return _coins; }
  void SetCoins(std::int64_t value) override { _coins = value; }
  std::int64_t Gems() const override { return _gems; }
  void SetGems(std::int64_t value) override { _gems = value; }
  // The type needs its Accounts:: prefix because this method's name hides it inside the class.
  const Accounts::Inventory& Inventory() const override { return _inventory; }
  void SetInventory(Accounts::Inventory value) override { _inventory = std::move(value); }
  const PlayerStats& Stats() const override { return _stats; }
  void SetStats(PlayerStats value) override { _stats = std::move(value); }
  const FriendList& Friends() const override { return _friends; }
  void SetFriends(FriendList value) override { _friends = std::move(value); }
  const std::string& City() const override { return _city; }
  void SetCity(std::string value) override { _city = std::move(value); }
  const std::string& Country() const override { return _country; }
  void SetCountry(std::string value) override { _country = std::move(value); }
  const std::string& Continent() const override { return _continent; }
  void SetContinent(std::string value) override { _continent = std::move(value); }

  bool setAccountType(AccountType aType);
  bool setId(std::string aId);
  bool setLastLoginTime(DateTime aLastLoginTime);
  bool setAvatarOriginal(std::string aAvatarOriginal);
  bool setNickname(std::string aName);
  bool setAvatar(std::string aAvatar);
  bool setCoins(std::int64_t aAmount);
  bool setGems(std::int64_t aAmount);
  bool setCity(std::string aCity);
  bool setCountry(std::string aCountry);
  bool setContinent(std::string aContinent);

  // For the four keyed changes, false means that nothing changed: the key was empty or, for
  // addData, the value.
  bool addData(std::string_view aKey, std::string_view aValue);
  bool removeData(std::string_view aKey);
  bool setStat(std::string_view aKey, std::int32_t aValue);
  bool unsetStat(std::string_view aKey);

  // Copies the pointers, not the items, so a later change to an item shows in both lists.
  void setInventory(const Accounts::Inventory& aInventory);
  void setFriendList(const FriendList& aFriendList);
  // Drops only this record's pointers; a friend's record lives on while something else holds it.
  void clearFriendList() { _friends.clear(); }
  // Neither null nor a duplicate is refused, so readers of Friends() must be ready for both.
  void addFriend(std::shared_ptr<Player> aFriend) { _friends.push_back(std::move(aFriend)); }

  // Back to the signed-out state; the avatar the sign-in source offered stays.
  void reset();
  // A copy of the other record, with its credited balances added to its coins and gems; nothing for null.
  void copyFrom(const Player* aOther);

  std::string toJSON() const;
  // FriendsJson parses this text back, so it has to stay valid JSON.
  std::string ToString() const override { return toJSON(); }
  // Applies copyFrom with the record that the JSON form describes; nothing when it describes none.
  void fromJSON(std::string_view aJSON);

 private:
  AccountType _accountType = AccountType::UNKNOWN;
  std::string _id;
  DateTime _lastLoginTime = kMaxDate;
  std::string _nickname;
  // Each successful login sets it again in _applyDefaultProfile, before it can serve as the
  // fallback avatar.
  std::string _avatarOriginalURL;
  std::string _avatarURL;
  PlayerData _data;
  std::int64_t _coins = 0;
  std::int64_t _gems = 0;
  Accounts::Inventory _inventory;
  PlayerStats _stats;
  FriendList _friends;
  std::string _city;
  std::string _country;
  std::string _continent;
};

}  // namespace Kestrune::ToolBox::Accounts
