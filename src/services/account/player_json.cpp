/*
 * Turns players and items into JSON text and back. Writing fills an ordered JSON object, so keys
 * come out in the order they are listed, and recurses into friends. Reading is lenient about
 * single members, with a fallback for whatever is absent or won't convert, but strict about the
 * whole: text that isn't a JSON object leaves the player as it was. The key names in writer and
 * reader must match, since nothing else ties the two together.
 */
#include <nlohmann/json.hpp>

#include "services/account/inventory_items.h"
#include "services/account/mutable_player.h"

namespace Kestrune::ToolBox::Accounts {

namespace {

using Json = nlohmann::ordered_json;

Json ItemToJson(const Item& item) {
  // The braces make an object rather than an array because each element is a pair that starts with
  // a string.
  return Json{{"InstanceId", item.InstanceId()},
              {"Id", item.Id()},
              {"Name", item.Name()},
              {"PurchaseDate", ToIso8601(item.PurchaseDate())},
              {"ExpiryDate", ToIso8601(item.ExpiryDate())}};
}

Json ItemsToJson(const Inventory& items) {
  Json inventory = Json::array();
  for (const auto& item : items) {
    if (item) inventory.push_back(ItemToJson(*item));
  }
  return inventory;
}

// Follows friends of friends with no depth limit, so the friend lists must not lead back to a
// player already being written.
Json PlayerToJson(const Player& player) {
  Json inventory = ItemsToJson(player.Inventory());
  Json friends = Json::array();
  for (const auto& other : player.Friends()) {
    if (other) friends.push_back(PlayerToJson(*other));
  }
  // The account type travels as its number, so renumbering the enum would change what existing
  // records mean.
  return Json{{"AccountType", static_cast<std::int32_t>(player.GetAccountType())},
              {"Id", player.Id()},
              {"LastLoginTime", ToIso8601(player.LastLoginTime())},
              {"Nickname", player.Nickname()},
              {"AvatarOriginal", player.AvatarOriginal()},
              {"Avatar", player.Avatar()},
              {"Data", player.Data()},
              {"Coins", player.Coins()},
              {"Gems", player.Gems()},
              {"Inventory", std::move(inventory)},
              {"Stats", player.Stats()},
              {"Friends", std::move(friends)},
              {"City", player.City()},
              {"Country", player.Country()},
              {"Continent", player.Continent()}};
}

// Falls back when the name is absent or the value won't convert. With T as std::int64_t, "12" in
// quotes gives the fallback while 12.7 is cut to 12; for a map, one entry of the wrong type costs
// the whole map.
template <class T>
T Member(const Json& object, const char* name, T fallback) {
  const auto found = object.find(name);
  if (found == object.end()) return fallback;
  try {
    return found->get<T>();
  } catch (const Json::exception&) {
    return fallback;
  }
}

// Text that can't be read as a date becomes kMaxDate.
DateTime DateMember(const Json& object, const char* name) {
  return FromIso8601(Member<std::string>(object, name, {})).value_or(kMaxDate);
}

std::shared_ptr<Item> ItemFromJson(const Json& object) {
  auto item = std::make_shared<Item>();
  item->SetInstanceId(Member<std::string>(object, "InstanceId", {}));
  item->SetId(Member<std::string>(object, "Id", {}));
  item->SetName(Member<std::string>(object, "Name", {}));
  item->SetPurchaseDate(DateMember(object, "PurchaseDate"));
  item->SetExpiryDate(DateMember(object, "ExpiryDate"));
  return item;
}

// Sets every property, including those the object lacks, so nothing of the player's former state
// survives.
void ReadPlayer(const Json& object, MutablePlayer& player) {
  player.SetAccountType(static_cast<AccountType>(Member<std::int32_t>(object, "AccountType", 0)));
  player.SetId(Member<std::string>(object, "Id", {}));
  player.SetLastLoginTime(DateMember(object, "LastLoginTime"));
  player.SetNickname(Member<std::string>(object, "Nickname", {}));
  player.SetAvatarOriginal(Member<std::string>(object, "AvatarOriginal", {}));
  player.SetAvatar(Member<std::string>(object, "Avatar", {}));
  player.SetData(Member<PlayerData>(object, "Data", {}));
  player.SetCoins(Member<std::int64_t>(object, "Coins", 0));
  player.SetGems(Member<std::int64_t>(object, "Gems", 0));
  player.SetStats(Member<PlayerStats>(object, "Stats", {}));
  player.SetCity(Member<std::string>(object, "City", {}));
  player.SetCountry(Member<std::string>(object, "Country", {}));
  player.SetContinent(Member<std::string>(object, "Continent", {}));
  Inventory inventory;
  FriendList friends;
  if (const auto items = object.find("Inventory"); items != object.end() && items->is_array()) {
    for (const auto& entry : *items) {
      if (entry.is_object()) inventory.push_back(ItemFromJson(entry));
    }
  }
  if (const auto others = object.find("Friends"); others != object.end() && others->is_array()) {
    for (const auto& entry : *others) {
      if (!entry.is_object()) continue;
      auto other = std::make_shared<MutablePlayer>();
      ReadPlayer(entry, *other);
      friends.push_back(std::move(other));
    }
  }
  player.SetInventory(std::move(inventory));
  player.SetFriends(std::move(friends));
}

}  // namespace

std::string InventoryJson(const Inventory& aItems) { return ItemsToJson(aItems).dump(); }

std::string MutablePlayer::toJSON() const { return PlayerToJson(*this).dump(); }

void MutablePlayer::fromJSON(std::string_view aJSON) {
  // The false turns a parse error into a discarded value instead of an exception, and is_object()
  // is false for that value.
  const Json parsed = Json::parse(aJSON, nullptr, false);
  if (!parsed.is_object()) return;
  // Filled apart from this player, which is touched only once the whole record has been read.
  MutablePlayer read;
  ReadPlayer(parsed, read);
  copyFrom(&read);
}

}  // namespace Kestrune::ToolBox::Accounts
