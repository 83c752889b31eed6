/*
 * Declares the abstract record through which the app reads and changes a player, with the map and
 * list types its members use. Each property is a getter paired with a setter: texts and
 * collections come back by const reference, dates and numbers by value. Friends are players too,
 * so one record can lead to a whole tree of them.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/account/account_enums.h"
#include "services/account/date_time.h"
#include "services/account/item.h"

namespace Kestrune::ToolBox::Accounts {

// Declared ahead because FriendList names Player before the class is defined, while the class in
// turn uses FriendList.
class Player;
using PlayerData = std::map<std::string, std::string>;
using PlayerStats = std::map<std::string, std::int32_t>;
using Inventory = std::vector<std::shared_ptr<Item>>;
using FriendList = std::vector<std::shared_ptr<Player>>;

// Any player the app knows of: the signed-in one, a friend, a fetched profile. A plain record that
// never talks to the backend.
class Player {
 public:
  virtual ~Player() = default;

  virtual AccountType GetAccountType() const = 0;
  virtual void SetAccountType(AccountType value) = 0;
  virtual const std::string& Id() const = 0;
  virtual void SetId(std::string value) = 0;
  virtual DateTime LastLoginTime() const = 0;
  virtual void SetLastLoginTime(DateTime value) = 0;
  virtual const std::string& Nickname() const = 0;
  virtual void SetNickname(std::string value) = 0;
  virtual const std::string& AvatarOriginal() const = 0;
  virtual void SetAvatarOriginal(std::string value) = 0;
  virtual const std::string& Avatar() const = 0;
  virtual void SetAvatar(std::string value) = 0;
  virtual const PlayerData& Data() const = 0;
  virtual void SetData(PlayerData value) = 0;
  virtual std::int64_t Coins() const = 0;
  virtual void SetCoins(std::int64_t value) = 0;
  virtual std::int64_t Gems() const = 0;
  virtual void SetGems(std::int64_t value) = 0;
  // The type needs its Accounts:: prefix because inside the class the plain name Inventory means
  // this method.
  virtual const Accounts::Inventory& Inventory() const = 0;
  virtual void SetInventory(Accounts::Inventory value) = 0;
  virtual const PlayerStats& Stats() const = 0;
  virtual void SetStats(PlayerStats value) = 0;
  // Friends are held by shared pointer, so one record may stand in several lists. An entry can be
  // null, and the JSON writer skips it.
  virtual const FriendList& Friends() const = 0;
  virtual void SetFriends(FriendList value) = 0;
  virtual const std::string& City() const = 0;
  virtual void SetCity(std::string value) = 0;
  virtual const std::string& Country() const = 0;
  virtual void SetCountry(std::string value) = 0;
  virtual const std::string& Continent() const = 0;
  virtual void SetContinent(std::string value) = 0;

  // The record as one JSON object, for the log.
  virtual std::string ToString() const = 0;
};

}  // namespace Kestrune::ToolBox::Accounts
