/*
 * Checks how long session tickets and realtime tokens last, whom a token is good for, and that the
 * database holds neither as readable text. Time passes by moving the fixture's clock, so a limit
 * can be tested to the millisecond. A token is obtained with a ticket and then checked against an
 * application and an account.
 */
#include <gtest/gtest.h>

#include "server/backend/backend_fixture.h"

namespace {

using server_tests::BackendFixture;
using Json = nlohmann::json;

class SessionsTest : public BackendFixture {};

// In milliseconds, the unit Advance takes.
constexpr std::int64_t kHour = 3600 * 1000;

TEST_F(SessionsTest, ATicketWorksUntilItExpires) {
  const std::string ticket = SignInDevice("device-1");
  EXPECT_EQ(Call("/Client/GetUserInventory", Json::object(), ticket).status, 200);
  // One millisecond short of 24 hours the ticket still works, and one more makes it exactly
  // 86400000 ms old and refused. The calls made in between do not extend it.
  Advance(24 * kHour - 1);
  EXPECT_EQ(Call("/Client/GetUserInventory", Json::object(), ticket).status, 200);
  Advance(1);
  const auto expired = Call("/Client/GetUserInventory", Json::object(), ticket);
  EXPECT_EQ(expired.status, 401);
  EXPECT_EQ(expired.body["Error"], "NotAuthenticated");
  EXPECT_EQ(Call("/Client/GetUserInventory", Json::object()).status, 401);
  EXPECT_EQ(Call("/Client/GetUserInventory", Json::object(), ticket + "0").status, 401);
}

TEST_F(SessionsTest, ARealtimeTokenIsBoundToItsApplicationAndAccount) {
  std::string playerId;
  std::string otherId;
  const std::string ticket = SignInDevice("device-1", &playerId);
  // The second account really exists, so the refusal for otherId below comes from the mismatch and
  // not from an unknown player.
  SignInDevice("device-2", &otherId);
  const auto reply = Call("/Client/GetPhotonAuthenticationToken", {{"PhotonApplicationId", "app-1"}}, ticket);
  ASSERT_EQ(reply.status, 200);
  const std::string token = reply.body["Data"]["PhotonCustomAuthenticationToken"];

  EXPECT_TRUE(backend().VerifyRealtimeToken("app-1", playerId, token));
  EXPECT_FALSE(backend().VerifyRealtimeToken("app-2", playerId, token));
  EXPECT_FALSE(backend().VerifyRealtimeToken("app-1", otherId, token));
  EXPECT_FALSE(backend().VerifyRealtimeToken("app-1", playerId, ticket)) << "a ticket is no token";
  EXPECT_FALSE(backend().VerifyRealtimeToken("app-1", playerId, ""));
  // Two hours end the token, although the 24-hour ticket it was obtained with would still be
  // valid.
  Advance(2 * kHour);
  EXPECT_FALSE(backend().VerifyRealtimeToken("app-1", playerId, token));
}

TEST_F(SessionsTest, TheStoreKeepsNoTicketOrTokenOrSecretInTheClear) {
  const auto social =
      Call("/Client/LoginWithSocial",
           {{"TitleId", "tumbleyard"}, {"SocialId", "s1"}, {"AccessToken", "access-secret"}, {"CreateAccount", true}});
  const std::string ticket = social.body["Data"]["SessionTicket"];
  const auto token = Call("/Client/GetPhotonAuthenticationToken", {{"PhotonApplicationId", "app"}}, ticket);
  const std::string tokenText = token.body["Data"]["PhotonCustomAuthenticationToken"];
  const std::string deviceTicket = SignInDevice("my-device-id");
  for (const char* table : {"logins", "credentials"}) {
    auto rows = database().Prepare(std::string("SELECT * FROM ") + table);
    while (rows.Step()) {
      for (int column = 0; column < 4; ++column) {
        const std::string value = rows.Text(column);
        // The search is for a part of the text, so a secret inside a longer value, such as
        // "device:my-device-id", would fail too.
        for (const std::string& secret : {ticket, tokenText, deviceTicket, std::string("access-secret"),
                                          std::string("my-device-id"), std::string("s1")}) {
          EXPECT_EQ(value.find(secret), std::string::npos) << table << " holds a secret";
        }
      }
    }
  }
}

}  // namespace
