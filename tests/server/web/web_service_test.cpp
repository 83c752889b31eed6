#include "server/web/web_service.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "server/backend/backend_fixture.h"
#include "server/store/inventory_store.h"
#include "server/store/wallet_store.h"

namespace server_tests {
namespace {

using server::web::Prize;
using server::web::PrizeKind;

server::backend::Catalogue SpinCatalogue() {
  wire::backend::CatalogItem shopCoins;
  shopCoins.itemId = "coins_100";
  shopCoins.itemClass = "gold";
  shopCoins.bundledVirtualCurrencies = {{"CO", 100}};
  wire::backend::CatalogItem gems;
  gems.itemId = "spin_gems_10";
  gems.itemClass = "lucky_spin";
  gems.bundledVirtualCurrencies = {{"GE", 10}};
  wire::backend::CatalogItem booster;
  booster.itemId = "spin_xpboost_1h";
  booster.itemClass = "lucky_spin";
  booster.displayName = "1h";
  booster.consumable = wire::backend::Consumable{std::nullopt, 3600};
  booster.grantsInstance = true;
  return server::backend::Catalogue({shopCoins, gems, booster});
}

// A web service on the fixture's backend, whose catalogue is swapped for one with spin prizes.
class WebServiceTest : public BackendFixture {
 protected:
  WebServiceTest() {
    backend().Serve([](server::backend::BackendContext& context) { context.catalogue = SpinCatalogue(); });
    service_ = std::make_unique<server::web::WebService>(backend(), Rules());
  }

  static server::web::WebRules Rules() { return {{20, 500, 1500, 500}, 2500}; }

  Answer Post(std::string_view path, const nlohmann::json& body) {
    const auto reply = service_->Handle("POST", path, body.dump());
    return {reply.status, nlohmann::json::parse(reply.body)};
  }
  Answer Spin(const std::string& ticket) {
    return Post(server::web::kSpinPath, {{"game_id", "tumbleyard"}, {"session_ticket", ticket}});
  }
  Answer Bonus(const std::string& ticket) {
    return Post(server::web::kBonusPath, {{"game_id", "tumbleyard"}, {"session_ticket", ticket}});
  }
  std::int64_t Balance(const std::string& account, std::string_view code) {
    return server::store::WalletStore(database()).Balances(account)[std::string(code)];
  }
  std::string SignInSocial(const std::string& socialId, std::string* playerId) {
    const Answer answer = Call("/Client/LoginWithSocial", {{"TitleId", "tumbleyard"},
                                                           {"SocialId", socialId},
                                                           {"AccessToken", "token-" + socialId},
                                                           {"CreateAccount", true}});
    EXPECT_EQ(answer.status, 200) << answer.body.dump();
    *playerId = answer.body["Data"].value("PlayFabId", "");
    return answer.body["Data"].value("SessionTicket", "");
  }

  std::unique_ptr<server::web::WebService> service_;
};

TEST_F(WebServiceTest, TheReelHoldsBadLuckTheCoinRangeAndTheSpinPrizesOfTheCatalogue) {
  const std::vector<Prize> expected{{},
                                    {PrizeKind::Coins, 500, ""},
                                    {PrizeKind::Coins, 1000, ""},
                                    {PrizeKind::Coins, 1500, ""},
                                    {PrizeKind::Item, 0, "spin_gems_10"},
                                    {PrizeKind::Item, 0, "spin_xpboost_1h"}};
  EXPECT_EQ(service_->Reel(), expected);
}

// What a reply says was won, as (coins, gems, items) the account must have gained.
std::tuple<std::int64_t, std::int64_t, std::size_t> Winnings(const nlohmann::json& reward) {
  if (reward["type"] == "coins") return {reward["amount"].get<std::int64_t>(), 0, 0};
  if (reward["amount"] == "spin_gems_10") return {0, 10, 0};
  if (reward["amount"] == "spin_xpboost_1h") return {0, 0, 1};
  return {0, 0, 0};
}

TEST_F(WebServiceTest, EachSpinTakesThePriceAndGrantsTheCellItAnswers) {
  const std::set<nlohmann::json> onTheReel{
      {{"type", "none"}, {"amount", 0}},
      {{"type", "coins"}, {"amount", 500}},
      {{"type", "coins"}, {"amount", 1000}},
      {{"type", "coins"}, {"amount", 1500}},
      {{"type", "xp-booster"}, {"amount", "spin_gems_10"}},
      {{"type", "xp-booster"}, {"amount", "spin_xpboost_1h"}},
  };
  std::string player;
  const std::string ticket = SignInDevice("spinner", &player);
  std::set<nlohmann::json> seen;
  for (int spin = 0; spin < 20; ++spin) {
    const std::int64_t coins = Balance(player, "CO");
    const std::int64_t gems = Balance(player, "GE");
    const std::size_t items = server::store::InventoryStore(database()).Owned(player, Now()).size();
    const Answer answer = Spin(ticket);
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    const nlohmann::json& reward = answer.body["reward"];
    ASSERT_EQ(onTheReel.count(reward), 1U) << reward.dump();
    seen.insert(reward);
    const auto [coinsWon, gemsWon, itemsWon] = Winnings(reward);
    EXPECT_EQ(Balance(player, "CO"), coins + coinsWon) << reward.dump();
    EXPECT_EQ(Balance(player, "GE"), gems - 20 + gemsWon) << reward.dump();
    EXPECT_EQ(server::store::InventoryStore(database()).Owned(player, Now()).size(), items + itemsWon);
  }
  EXPECT_GE(seen.size(), 4U);  // the draw is spread over the reel, not stuck on one cell
}

TEST_F(WebServiceTest, ASpinWithoutEnoughGemsIsRefusedAndTakesNothing) {
  std::string player;
  const std::string ticket = SignInDevice("poor", &player);
  const std::int64_t gems = Balance(player, "GE");
  database().Transaction(
      [&] { server::store::WalletStore(database()).Apply(player, "GE", -(gems - 20), "test", std::nullopt, Now()); });
  const Answer first = Spin(ticket);  // exactly the price is enough
  EXPECT_EQ(first.status, 200);
  const std::int64_t coins = Balance(player, "CO");
  const std::int64_t left = Balance(player, "GE");
  ASSERT_LT(left, 20) << first.body.dump();
  EXPECT_EQ(Spin(ticket).status, 409);
  EXPECT_EQ(Balance(player, "GE"), left);
  EXPECT_EQ(Balance(player, "CO"), coins);
}

TEST_F(WebServiceTest, APrizeThatWouldPassTheLimitGivesTheGemsBack) {
  std::string player;
  const std::string ticket = SignInDevice("rich", &player);
  const std::int64_t coins = Balance(player, "CO");
  database().Transaction([&] {
    server::store::WalletStore(database())
        .Apply(player, "CO", server::store::kMaxBalance - coins, "test", std::nullopt, Now());
  });
  bool refused = false;
  for (int spin = 0; spin < 20; ++spin) {
    const std::int64_t gems = Balance(player, "GE");
    const Answer answer = Spin(ticket);
    if (answer.status == 200) {
      EXPECT_NE(answer.body["reward"]["type"], "coins");
      continue;
    }
    refused = true;
    EXPECT_EQ(answer.status, 409);
    EXPECT_EQ(Balance(player, "GE"), gems);
    EXPECT_EQ(Balance(player, "CO"), server::store::kMaxBalance);
  }
  EXPECT_TRUE(refused);
}

TEST_F(WebServiceTest, CallsWithoutAGoodTicketOrGameAreRefused) {
  std::string player;
  const std::string ticket = SignInDevice("someone", &player);
  const std::int64_t gems = Balance(player, "GE");
  const std::vector<std::pair<nlohmann::json, int>> cases{
      {{{"game_id", "tumbleyard"}, {"session_ticket", ""}}, 401},
      {{{"game_id", "tumbleyard"}, {"session_ticket", ticket + "0"}}, 401},
      {{{"game_id", "another"}, {"session_ticket", ticket}}, 404},
      {{{"game_id", "tumbleyard"}}, 400},
      {{{"game_id", "tumbleyard"}, {"session_ticket", 7}}, 400},
      {nlohmann::json::array({"tumbleyard", ticket}), 400},
  };
  for (const auto& [body, status] : cases) {
    EXPECT_EQ(Post(server::web::kSpinPath, body).status, status) << body.dump();
    EXPECT_EQ(Post(server::web::kBonusPath, body).status, status) << body.dump();
  }
  EXPECT_EQ(service_->Handle("POST", server::web::kSpinPath, "{not json").status, 400);
  EXPECT_EQ(service_->Handle("GET", server::web::kSpinPath, "").status, 405);
  EXPECT_EQ(service_->Handle("POST", "/ludo/api/v2/other", "{}").status, 404);
  Advance(std::int64_t{25} * 3600 * 1000);  // the ticket has expired
  EXPECT_EQ(Spin(ticket).status, 401);
  EXPECT_EQ(Balance(player, "GE"), gems);
}

TEST_F(WebServiceTest, TheBonusIsPaidOncePerSocialAccount) {
  std::string player;
  const std::string ticket = SignInSocial("friend-1", &player);
  const std::int64_t coins = Balance(player, "CO");
  EXPECT_EQ(Bonus(ticket).body, nlohmann::json({{"bonus", {{"fb", 2500}}}}));
  EXPECT_EQ(Balance(player, "CO"), coins + 2500);
  const std::string again = SignInSocial("friend-1", &player);
  EXPECT_EQ(Bonus(again).body, nlohmann::json({{"bonus", {{"fb", 0}}}}));
  EXPECT_EQ(Balance(player, "CO"), coins + 2500);

  std::string other;
  EXPECT_EQ(Bonus(SignInSocial("friend-2", &other)).body["bonus"]["fb"], 2500);
}

TEST_F(WebServiceTest, ADeviceAccountGetsNoBonus) {
  std::string player;
  const std::string ticket = SignInDevice("guest", &player);
  const std::int64_t coins = Balance(player, "CO");
  const Answer answer = Bonus(ticket);
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, nlohmann::json({{"bonus", {{"fb", 0}}}}));
  EXPECT_EQ(Balance(player, "CO"), coins);
}

}  // namespace
}  // namespace server_tests
