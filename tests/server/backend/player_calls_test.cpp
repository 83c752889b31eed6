/*
 * Exercises what a signed-in player can do: keep data and a profile, buy items, spend currency and
 * make friends. The ticket says who is calling, while a player id in the body says who the call is
 * about, so tests about two players sign in two devices. The wallet test skips the JSON calls and
 * works on the store directly, in transactions on the fixture's database. Expected balances build
 * on the 25000 CO and 500 GE a new player starts with.
 */
#include <gtest/gtest.h>

#include "server/backend/backend_fixture.h"
#include "server/store/wallet_store.h"

namespace {

using server_tests::BackendFixture;
using Json = nlohmann::json;

class PlayerCallsTest : public BackendFixture {};

TEST_F(PlayerCallsTest, OthersSeePublicDataOnlyAndTheOwnerSeesAll) {
  std::string ownerId;
  const std::string owner = SignInDevice("owner", &ownerId);
  const std::string other = SignInDevice("other");
  ASSERT_EQ(
      Call("/Client/UpdateUserData", {{"Data", {{"profile", "{\"notif_id\":\"n\"}"}}}, {"Permission", "Public"}}, owner)
          .status,
      200);
  // Permission covers the whole request, so the private key needs an update of its own. That
  // update must leave the public "profile" key in place, as the reads below confirm.
  ASSERT_EQ(Call("/Client/UpdateUserData", {{"Data", {{"secret", "mine"}}}, {"Permission", "Private"}}, owner).status,
            200);

  const auto seen = Call("/Client/GetPlayerProfile", {{"PlayerId", ownerId}}, other);
  ASSERT_EQ(seen.status, 200);
  EXPECT_TRUE(seen.body["Data"]["UserData"].contains("profile"));
  EXPECT_FALSE(seen.body["Data"]["UserData"].contains("secret"));
  const auto own = Call("/Client/GetPlayerProfile", {{"PlayerId", ownerId}}, owner);
  EXPECT_EQ(own.body["Data"]["UserData"]["secret"]["Value"], "mine");
  EXPECT_EQ(own.body["Data"]["UserData"]["secret"]["Permission"], "Private");

  // Removing keys is a complete request by itself and needs no Data member.
  ASSERT_EQ(Call("/Client/UpdateUserData", {{"KeysToRemove", {"secret"}}}, owner).status, 200);
  EXPECT_FALSE(
      Call("/Client/GetPlayerProfile", {{"PlayerId", ownerId}}, owner).body["Data"]["UserData"].contains("secret"));
}

TEST_F(PlayerCallsTest, UserDataIsBoundedPerPlayer) {
  const std::string ticket = SignInDevice("owner");
  // Ten batches of ten keys, k0 to k99, bring the player to exactly 100, and each batch must still
  // be accepted.
  for (int batch = 0; batch < 10; ++batch) {
    Json data;
    for (int i = 0; i < 10; ++i) data["k" + std::to_string(batch * 10 + i)] = "v";
    ASSERT_EQ(Call("/Client/UpdateUserData", {{"Data", data}}, ticket).status, 200);
  }
  // This would be key 101, hence the conflict. Replacing k5 afterwards adds no key, so it succeeds
  // even when the player is full.
  const auto full = Call("/Client/UpdateUserData", {{"Data", {{"one-more", "v"}}}}, ticket);
  EXPECT_EQ(full.status, 409);
  EXPECT_EQ(Call("/Client/UpdateUserData", {{"Data", {{"k5", "replaced"}}}}, ticket).status, 200);
}

TEST_F(PlayerCallsTest, ProfileNameAndAvatarAreKeptAndChecked) {
  std::string id;
  const std::string ticket = SignInDevice("owner", &id);
  EXPECT_EQ(Call("/Client/UpdateDisplayName", {{"DisplayName", "Player12345"}}, ticket).status, 200);
  EXPECT_EQ(Call("/Client/UpdateAvatarUrl", {{"ImageUrl", "https://content.tumbleyard.test/a.png"}}, ticket).status,
            200);
  const auto profile = Call("/Client/GetPlayerProfile", {{"PlayerId", id}}, ticket).body["Data"]["Profile"];
  EXPECT_EQ(profile["DisplayName"], "Player12345");
  EXPECT_EQ(profile["AvatarUrl"], "https://content.tumbleyard.test/a.png");
  // Both values are well-formed JSON strings and are refused for their content: a line break in a
  // name, and an address with the file scheme.
  EXPECT_EQ(Call("/Client/UpdateDisplayName", {{"DisplayName", "bad\nname"}}, ticket).status, 400);
  EXPECT_EQ(Call("/Client/UpdateAvatarUrl", {{"ImageUrl", "file:///etc/passwd"}}, ticket).status, 400);
}

TEST_F(PlayerCallsTest, PurchasesGrantCurrencyAndInstancesThatExpire) {
  const std::string ticket = SignInDevice("buyer");
  const auto coins = Call("/Client/PurchaseItem", {{"CatalogVersion", "Main"}, {"ItemId", "coins_100"}}, ticket);
  ASSERT_EQ(coins.status, 200) << coins.body.dump();
  EXPECT_EQ(coins.body["Data"]["VirtualCurrency"]["CO"], 25100);

  const auto booster = Call("/Client/PurchaseItem", {{"CatalogVersion", "Main"}, {"ItemId", "xpboost_1h"}}, ticket);
  ASSERT_EQ(booster.status, 200);
  const Json item = booster.body["Data"]["Items"][0];
  // Item dates are in seconds while the fixture's clock counts milliseconds, so a lifetime of 3600
  // here matches an Advance of 3600 * 1000.
  EXPECT_EQ(item["Expiration"].get<std::int64_t>() - item["PurchaseDate"].get<std::int64_t>(), 3600);
  EXPECT_EQ(Call("/Client/GetUserInventory", Json::object(), ticket).body["Data"]["Inventory"].size(), 1U);
  // The clock lands exactly on the expiration time, and the item is already gone at that moment.
  Advance(3600 * 1000);
  EXPECT_TRUE(Call("/Client/GetUserInventory", Json::object(), ticket).body["Data"]["Inventory"].empty());

  EXPECT_EQ(Call("/Client/PurchaseItem", {{"CatalogVersion", "Main"}, {"ItemId", "spin_gems_10"}}, ticket).status, 404)
      << "spin prizes are not for sale";
  EXPECT_EQ(Call("/Client/PurchaseItem", {{"CatalogVersion", "Other"}, {"ItemId", "coins_100"}}, ticket).status, 404);
  // The listing holds the complete test catalogue, including the spin prize that was just refused
  // for sale.
  EXPECT_EQ(Call("/Client/GetCatalogItems", {{"CatalogVersion", "Main"}}, ticket).body["Data"]["Catalog"].size(), 3U);
}

TEST_F(PlayerCallsTest, ABalanceNeverGoesBelowZeroAndASourceCountsOnce) {
  std::string id;
  SignInDevice("spender", &id);
  server::store::WalletStore wallet(database());
  using server::store::BalanceChange;
  // With 500 GE, taking 501 would leave -1, so nothing is taken. Taking 500 in the next step ends
  // at exactly 0 and is allowed.
  EXPECT_EQ(database().Transaction([&] { return wallet.Apply(id, "GE", -501, "spend", std::nullopt, Now()); }),
            BalanceChange::InsufficientFunds);
  EXPECT_EQ(database().Transaction([&] { return wallet.Apply(id, "GE", -500, "spend", "event-1", Now()); }),
            BalanceChange::Applied);
  // The balance is now 0, so this spend could not be paid either. AlreadyApplied shows that the
  // source "event-1" is recognised before the funds are looked at.
  EXPECT_EQ(database().Transaction([&] { return wallet.Apply(id, "GE", -500, "spend", "event-1", Now()); }),
            BalanceChange::AlreadyApplied);
  // 25000 + 2147483647 is past the 32-bit limit; the change is refused whole and CO stays at
  // 25000.
  EXPECT_EQ(database().Transaction([&] { return wallet.Apply(id, "CO", INT32_MAX, "win", std::nullopt, Now()); }),
            BalanceChange::OverLimit);
  EXPECT_EQ(wallet.Balances(id).at("GE"), 0);
  EXPECT_EQ(wallet.Balances(id).at("CO"), 25000);
  EXPECT_ANY_THROW(database().Execute("UPDATE currencies SET amount = -1")) << "the schema refuses it too";
}

TEST_F(PlayerCallsTest, FriendsAreMutual) {
  std::string aId;
  std::string bId;
  const std::string a = SignInDevice("a", &aId);
  const std::string b = SignInDevice("b", &bId);
  const auto added = Call("/Client/AddFriend", {{"FriendPlayerId", bId}}, a);
  ASSERT_EQ(added.status, 200);
  EXPECT_TRUE(added.body["Data"]["Created"].get<bool>());
  // The first call made the friendship for both sides, so adding it from the other side succeeds
  // but creates nothing.
  EXPECT_FALSE(Call("/Client/AddFriend", {{"FriendPlayerId", aId}}, b).body["Data"]["Created"].get<bool>());
  // Comparing the whole list also proves that the friend appears once after being added from both
  // sides.
  EXPECT_EQ(Call("/Client/GetFriendsList", Json::object(), b).body["Data"]["Friends"],
            (Json::array({{{"FriendPlayerId", aId}}})));
  // Adding oneself is a bad request, while an id without an account is not found.
  EXPECT_EQ(Call("/Client/AddFriend", {{"FriendPlayerId", aId}}, a).status, 400);
  EXPECT_EQ(Call("/Client/AddFriend", {{"FriendPlayerId", "0000000000000000"}}, a).status, 404);
}

}  // namespace
