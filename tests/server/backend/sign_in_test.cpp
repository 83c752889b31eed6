/*
 * Checks the four ways to sign in: by device, custom id, social identity and games account. The
 * tests cover when an account is created, when the same one comes back and when sign-in is
 * refused. Login builds the request body, and later calls use the ticket and account id taken from
 * the reply's Data. Seat accounts are covered as well: they get a realtime token but are turned
 * away from player calls.
 */
#include <gtest/gtest.h>

#include <set>

#include "server/backend/backend_fixture.h"

namespace {

using server_tests::BackendFixture;
using Json = nlohmann::json;

class SignInTest : public BackendFixture {};

// The body asks for account creation, so a test that wants otherwise overwrites that member. With
// a null secretMember the secret is left out entirely, which lets a test send a login that lacks
// it.
Json Login(const char* idMember, const std::string& id, const char* secretMember = nullptr,
           const std::string& secret = {}) {
  Json body{{"TitleId", "tumbleyard"}, {idMember, id}, {"CreateAccount", true}};
  if (secretMember != nullptr) body[secretMember] = secret;
  return body;
}

TEST_F(SignInTest, ANewPlayerStartsWithCoinsAndGemsAndComesBackToTheSameAccount) {
  const auto first = Call("/Client/LoginWithDevice", Login("DeviceId", "device-1"));
  ASSERT_EQ(first.status, 200) << first.body.dump();
  const Json& data = first.body["Data"];
  EXPECT_TRUE(data["NewlyCreated"].get<bool>());
  // A new account has no earlier login, so the member is absent and not zero.
  EXPECT_FALSE(data.contains("LastLoginTime"));
  // The extra parentheses are needed because the macro would otherwise split its arguments at the
  // commas inside the braces.
  EXPECT_EQ(data["InfoResultPayload"]["VirtualCurrency"], (Json{{"CO", 25000}, {"GE", 500}}));

  Advance(5000);
  const auto again = Call("/Client/LoginWithDevice", Login("DeviceId", "device-1"));
  ASSERT_EQ(again.status, 200);
  EXPECT_EQ(again.body["Data"]["PlayFabId"], data["PlayFabId"]);
  EXPECT_FALSE(again.body["Data"]["NewlyCreated"].get<bool>());
  // The time reported is that of the login before this one, in seconds: the clock stands at
  // 1767225605000 ms, less 5000 and divided by 1000 gives 1767225600.
  EXPECT_EQ(again.body["Data"]["LastLoginTime"].get<std::int64_t>(), (Now() - 5000) / 1000);
  EXPECT_NE(again.body["Data"]["SessionTicket"], data["SessionTicket"]);
  EXPECT_EQ(again.body["Data"]["InfoResultPayload"]["VirtualCurrency"]["CO"], 25000) << "granted once";
}

TEST_F(SignInTest, SocialAndGamesIdentitiesNeedTheirSecret) {
  struct Case {
    const char* path;
    const char* idMember;
    const char* secretMember;
  };
  for (const Case& c : {Case{"/Client/LoginWithSocial", "SocialId", "AccessToken"},
                        Case{"/Client/LoginWithGamesAccount", "GamesUserId", "ServerAuthCode"}}) {
    SCOPED_TRACE(c.path);
    // The first login creates the account together with its secret, and later logins for "user-7"
    // have to bring the same one.
    const auto first = Call(c.path, Login(c.idMember, "user-7", c.secretMember, "secret-a"));
    ASSERT_EQ(first.status, 200);
    const auto same = Call(c.path, Login(c.idMember, "user-7", c.secretMember, "secret-a"));
    EXPECT_EQ(same.body["Data"]["PlayFabId"], first.body["Data"]["PlayFabId"]);
    const auto wrong = Call(c.path, Login(c.idMember, "user-7", c.secretMember, "secret-b"));
    EXPECT_EQ(wrong.status, 403);
    EXPECT_EQ(wrong.body["Error"], "NotAllowed");
    // A missing secret is a malformed request, 400, unlike a wrong one, which is 403.
    EXPECT_EQ(Call(c.path, Login(c.idMember, "user-7")).status, 400) << "the secret is required";
  }
}

TEST_F(SignInTest, EachWayInHasItsOwnAccountsForTheSameText) {
  const auto id = [this](const char* path, const Json& body) {
    return Call(path, body).body["Data"]["PlayFabId"].get<std::string>();
  };
  const std::set<std::string> ids{
      id("/Client/LoginWithDevice", Login("DeviceId", "same")),
      id("/Client/LoginWithCustomID", Login("CustomId", "same")),
      id("/Client/LoginWithSocial", Login("SocialId", "same", "AccessToken", "t")),
      id("/Client/LoginWithGamesAccount", Login("GamesUserId", "same", "ServerAuthCode", "c")),
  };
  // A set keeps equal values once, so four entries mean that the four accounts differ.
  EXPECT_EQ(ids.size(), 4U);
}

TEST_F(SignInTest, ASeatAccountJoinsRoomsAndIsNoPlayer) {
  const auto seat = Call("/Client/LoginWithCustomID", Login("CustomId", "ks-bot-00000001"));
  ASSERT_EQ(seat.status, 200);
  // The payload that carries a player's starting balances is left out for a seat.
  EXPECT_FALSE(seat.body["Data"].contains("InfoResultPayload"));
  const std::string seatTicket = seat.body["Data"]["SessionTicket"];
  const std::string seatId = seat.body["Data"]["PlayFabId"];

  const auto token = Call("/Client/GetPhotonAuthenticationToken", {{"PhotonApplicationId", "app"}}, seatTicket);
  ASSERT_EQ(token.status, 200);
  EXPECT_FALSE(token.body["Data"]["PhotonCustomAuthenticationToken"].get<std::string>().empty());
  // 403 and not 401: the ticket is valid, as the token call just showed, but a seat may not make
  // player calls.
  EXPECT_EQ(Call("/Client/GetUserInventory", Json::object(), seatTicket).status, 403);
  EXPECT_EQ(Call("/Client/UpdateDisplayName", {{"DisplayName", "Bot"}}, seatTicket).status, 403);

  const std::string playerTicket = SignInDevice("device-1");
  // To a player, a seat's id looks the same as an id that does not exist.
  EXPECT_EQ(Call("/Client/GetPlayerProfile", {{"PlayerId", seatId}}, playerTicket).status, 404);
  EXPECT_EQ(Call("/Client/AddFriend", {{"FriendPlayerId", seatId}}, playerTicket).status, 404);
}

TEST_F(SignInTest, RefusesOtherTitlesAndUnknownAccountsWithoutCreation) {
  Json otherTitle = Login("DeviceId", "d");
  otherTitle["TitleId"] = "elsewhere";
  EXPECT_EQ(Call("/Client/LoginWithDevice", otherTitle).status, 404);
  Json noCreate = Login("DeviceId", "d");
  // The same device id is used again, so this 404 also shows that the refused login above left no
  // account behind.
  noCreate["CreateAccount"] = false;
  EXPECT_EQ(Call("/Client/LoginWithDevice", noCreate).status, 404);
}

}  // namespace
