/*
 * Drives the ad networks' handler directly, without a socket, and checks what it does to a
 * player's coins. The handler works on the fixture's backend, so a reward for a finished video can
 * be read back from the wallet in the fixture's database. A video takes two requests: the first
 * asks for an ad for a user and zone and returns its id, the second completes the ad under that
 * id.
 */
#include "server/ads/ad_networks.h"

#include <gtest/gtest.h>

#include "server/backend/backend_fixture.h"
#include "server/store/wallet_store.h"

namespace server_tests {
namespace {

class AdNetworksTest : public BackendFixture {
 protected:
  Answer Post(const std::string& path, const nlohmann::json& body) {
    const auto reply = networks_.Handle("POST", path, body.dump());
    return {reply.status, nlohmann::json::parse(reply.body)};
  }
  std::int64_t Coins(const std::string& account) {
    return server::store::WalletStore(database()).Balances(account)["CO"];
  }

  // The base fixture is constructed before this member, so backend() already has a backend to hand
  // over.
  server::ads::AdNetworks networks_{backend(), server::ads::StandInAdNetworks()};
};

TEST_F(AdNetworksTest, AWatchedVideoCreditsThePlayerOnce) {
  std::string player;
  SignInDevice("device-1", &player);
  const std::int64_t before = Coins(player);
  const auto zones = Post("/network-1/configure", {{"app_id", "tumbleyard-video"}, {"zones", {"rewarded-coins", "x"}}});
  ASSERT_EQ(zones.status, 200);
  // Two zones are asked for and one comes back: the unknown "x" is dropped without failing the
  // request.
  ASSERT_EQ(zones.body["zones"].size(), 1U);
  EXPECT_EQ(zones.body["zones"][0]["reward_amount"], 250);
  const auto ad =
      Post("/network-1/ads",
           {{"app_id", "tumbleyard-video"}, {"user_id", "tumbleyard:" + player}, {"zone", "rewarded-coins"}});
  ASSERT_EQ(ad.status, 200);
  const std::string complete = "/network-1/ads/" + ad.body["ad"].get<std::string>() + "/complete";
  EXPECT_EQ(Post(complete, {{"app_id", "tumbleyard-video"}}).status, 200);
  // The first completion uses the ad up, so repeating it is not found and the balance rises by
  // 250, not 500.
  EXPECT_EQ(Post(complete, {{"app_id", "tumbleyard-video"}}).status, 404);
  EXPECT_EQ(Coins(player), before + 250);
}

TEST_F(AdNetworksTest, VideosNeedThisGamesPlayerAndTheNetworksApplication) {
  std::string player;
  SignInDevice("device-1", &player);
  struct Case {
    std::string path;
    nlohmann::json body;
    int status;
  };
  // Each case spoils one thing: the network, the application, the prefix of the user id, the zone,
  // and the ad id.
  for (const Case& c :
       {Case{"/network-3/ads", {{"app_id", "tumbleyard-video"}}, 404},
        Case{"/network-1/ads", {{"app_id", "tumbleyard-reward"}, {"user_id", "tumbleyard:" + player}}, 403},
        Case{"/network-1/ads",
             {{"app_id", "tumbleyard-video"}, {"user_id", "other:" + player}, {"zone", "rewarded-coins"}},
             400},
        Case{"/network-1/ads",
             {{"app_id", "tumbleyard-video"}, {"user_id", "tumbleyard:" + player}, {"zone", "z"}},
             404},
        Case{"/network-1/ads/unknown/complete", {{"app_id", "tumbleyard-video"}}, 404}}) {
    EXPECT_EQ(Post(c.path, c.body).status, c.status) << c.path << " " << c.body.dump();
  }
  // A video of a player who does not exist credits nobody.
  const auto ad =
      Post("/network-2/ads",
           {{"app_id", "tumbleyard-reward"}, {"user_id", "tumbleyard:0000000000000000"}, {"zone", "Default"}});
  // The ad is handed out even for an unknown player; the missing account shows up at completion,
  // as a 404.
  ASSERT_EQ(ad.status, 200);
  EXPECT_EQ(Post("/network-2/ads/" + ad.body["ad"].get<std::string>() + "/complete", {{"app_id", "tumbleyard-reward"}})
                .status,
            404);
}

}  // namespace
}  // namespace server_tests
