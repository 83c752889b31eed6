/*
 * Exercises a player record held in memory: its defaults, its keyed changes, and the ways a whole
 * record changes at once through reset, copyFrom and fromJSON. The keyed setters answer with a
 * bool and log their refusals, so the tests check both the answer and the counted log lines.
 * Copying is more than assignment, because a credited balance in the data is folded into the
 * coins.
 */
#include "services/account/mutable_player.h"

#include <nlohmann/json.hpp>

#include "toolbox/support/toolbox_device.h"

namespace {

using Kestrune::ToolBox::Accounts::AccountType;
using Kestrune::ToolBox::Accounts::FromUnixSeconds;
using Kestrune::ToolBox::Accounts::Item;
using Kestrune::ToolBox::Accounts::kMaxDate;
using Kestrune::ToolBox::Accounts::MutablePlayer;

class MutablePlayerTest : public toolbox_testing::ToolboxTest {};

TEST_F(MutablePlayerTest, NewRecordIsSignedOutAndEmpty) {
  MutablePlayer player;
  EXPECT_EQ(player.GetAccountType(), AccountType::UNKNOWN);
  EXPECT_TRUE(player.Id().empty());
  // A new record holds kMaxDate rather than the epoch, so code that compares login times sees it
  // as very late, not very early.
  EXPECT_EQ(player.LastLoginTime(), kMaxDate);
  EXPECT_EQ(player.Coins(), 0);
  EXPECT_EQ(player.Gems(), 0);
  EXPECT_TRUE(player.Data().empty() && player.Stats().empty() && player.Inventory().empty() &&
              player.Friends().empty());
}

TEST_F(MutablePlayerTest, KeyedChangesRefuseEmptyKeysAndLogWhy) {
  MutablePlayer player;
  player.setId("P1");
  EXPECT_TRUE(player.addData("k", "v"));
  // Writing an existing key overwrites the value and still answers true.
  EXPECT_TRUE(player.addData("k", "w"));
  EXPECT_EQ(player.Data().at("k"), "w");
  // An empty value is refused like an empty key, and the earlier "w" stays stored.
  EXPECT_FALSE(player.addData("k", ""));
  EXPECT_FALSE(player.addData("", "v"));
  EXPECT_EQ(player.Data().size(), 1U);
  // The log line carries the player's id, which is why setId comes first.
  EXPECT_EQ(CountLines("ACCOUNTS: PLAYER: SetData: P1: Invalid arguments => key=k, value="), 1);
  // Removing something that is not there counts as success; an empty key does not.
  EXPECT_TRUE(player.removeData("absent"));
  EXPECT_FALSE(player.removeData(""));
  EXPECT_TRUE(player.setStat("level", 3));
  EXPECT_FALSE(player.setStat("", 3));
  EXPECT_TRUE(player.unsetStat("absent"));
  EXPECT_TRUE(player.unsetStat("level"));
  EXPECT_FALSE(player.unsetStat(""));
  EXPECT_TRUE(player.Stats().empty());
  // The three come from removeData, setStat and unsetStat with an empty key. The addData refusals
  // read "arguments", so this text does not match them.
  EXPECT_EQ(CountLines("Invalid argument => key="), 3);
}

TEST_F(MutablePlayerTest, ResetKeepsTheOfferedAvatarOnly) {
  MutablePlayer player;
  player.setAccountType(AccountType::GUEST);
  player.setId("P1");
  player.setAvatarOriginal("https://a/original.png");
  player.setAvatar("https://a/avatar.png");
  player.setCoins(5);
  player.addData("k", "v");
  player.addFriend(std::make_shared<MutablePlayer>());
  player.reset();
  EXPECT_EQ(player.GetAccountType(), AccountType::UNKNOWN);
  EXPECT_TRUE(player.Id().empty() && player.Avatar().empty() && player.Data().empty() && player.Friends().empty());
  EXPECT_EQ(player.Coins(), 0);
  // reset leaves the offered avatar alone while the avatar in use is cleared.
  EXPECT_EQ(player.AvatarOriginal(), "https://a/original.png");
}

TEST_F(MutablePlayerTest, CopyAddsCreditedBalancesOnlyWhenTheyAreIntegers) {
  struct Case {
    const char* balance;
    std::int64_t coins;
  };
  // Coins start at 100, so "250" gives 350 and "-50" gives 50. "abc" and "25x" add nothing: a
  // number with trailing letters is not read as 25.
  for (const Case& c : {Case{"250", 350}, Case{"abc", 100}, Case{"-50", 50}, Case{"", 100}, Case{"25x", 100}}) {
    MutablePlayer source;
    source.setCoins(100);
    // addData refuses an empty value, so the "" case runs with no balance key at all.
    if (*c.balance != 0) source.addData("balance_coins", c.balance);
    MutablePlayer copy;
    copy.copyFrom(&source);
    EXPECT_EQ(copy.Coins(), c.coins) << c.balance;
    EXPECT_EQ(copy.Gems(), 0);
  }
}

TEST_F(MutablePlayerTest, CopyOwnsItsContainersButSharesTheirEntries) {
  MutablePlayer source;
  source.setId("P1");
  source.setAvatarOriginal("https://a/original.png");
  source.addData("k", "v");
  source.setInventory({std::make_shared<Item>()});
  MutablePlayer copy;
  copy.copyFrom(&source);
  copy.addData("new", "value");
  EXPECT_EQ(source.Data().count("new"), 0U);
  // Both lists point at the same Item, so changing it through one record shows in the other.
  EXPECT_EQ(copy.Inventory().at(0).get(), source.Inventory().at(0).get());
  EXPECT_EQ(copy.Id(), "P1");
  // The offered avatar is left out of the copy although the id is taken.
  EXPECT_TRUE(copy.AvatarOriginal().empty());
  // A null source leaves the target as it was.
  copy.copyFrom(nullptr);
  EXPECT_EQ(copy.Id(), "P1");
}

TEST_F(MutablePlayerTest, JsonFormRoundTripsInItsMemberOrder) {
  MutablePlayer player;
  player.setAccountType(AccountType::FACEBOOK);
  player.setId("P1");
  player.setNickname("Ada");
  player.setLastLoginTime(FromUnixSeconds(1'767'225'600));
  player.setCoins(7);
  player.setStat("level", 4);
  auto item = std::make_shared<Item>();
  item->SetId("xpboost_1");
  item->SetPurchaseDate(FromUnixSeconds(86'400));
  player.setInventory({item});
  auto friendRecord = std::make_shared<MutablePlayer>();
  friendRecord->setId("P2");
  player.addFriend(friendRecord);

  // ordered_json keeps members in the order of the text; the plain json type sorts its keys and
  // would hide a wrong order.
  const auto json = nlohmann::ordered_json::parse(player.toJSON());
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"AccountType", "Id", "LastLoginTime", "Nickname", "AvatarOriginal",
                                            "Avatar", "Data", "Coins", "Gems", "Inventory", "Stats", "Friends", "City",
                                            "Country", "Continent"}));
  EXPECT_EQ(json["LastLoginTime"], "2026-01-01T00:00:00Z");
  EXPECT_EQ(json["Inventory"][0]["PurchaseDate"], "1970-01-02T00:00:00Z");
  // No expiry was set, so the default date is written out, the last second of the year 9999.
  EXPECT_EQ(json["Inventory"][0]["ExpiryDate"], "9999-12-31T23:59:59Z");

  MutablePlayer read;
  read.fromJSON(player.toJSON());
  // Comparing the two texts also covers the nested item and friend.
  EXPECT_EQ(read.toJSON(), player.toJSON());
  // Text that cannot be parsed leaves the record already read in place.
  read.fromJSON("not json");
  EXPECT_EQ(read.Id(), "P1");
}

}  // namespace
