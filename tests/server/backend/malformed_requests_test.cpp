/*
 * Sends badly formed requests to the backend and checks that each is refused in the same shape.
 * They go through CallRaw, which passes the text on unparsed, so even a body that is not JSON gets
 * there. A valid ticket goes with each one, so a refusal is not down to a missing sign-in. At the
 * end the player's coins must still stand at the starting amount.
 */
#include <gtest/gtest.h>

#include "server/backend/backend_fixture.h"

namespace {

using server_tests::BackendFixture;

class MalformedRequestsTest : public BackendFixture {};

TEST_F(MalformedRequestsTest, AreRefusedWithAnErrorAndChangeNothing) {
  const std::string ticket = SignInDevice("device-1");
  struct Case {
    const char* path;
    std::string body;
    int status;
  };
  // This is well-formed JSON, 40 arrays deep, put where a string belongs.
  const std::string deep = std::string(40, '[') + std::string(40, ']');
  // The large ItemId is the highest unsigned 64-bit number, which does not fit a signed one. The
  // inventory body is 70 * 1024 = 71680 spaces; 413 instead of 400 shows that its length is judged
  // before its text.
  const std::vector<Case> cases = {
      {"/Client/LoginWithDevice", "not json", 400},
      {"/Client/LoginWithDevice", "[1,2]", 400},
      {"/Client/LoginWithDevice", R"({"TitleId":"tumbleyard","DeviceId":7})", 400},
      {"/Client/LoginWithDevice", R"({"TitleId":"tumbleyard","DeviceId":""})", 400},
      {"/Client/LoginWithDevice", R"({"TitleId":"tumbleyard","DeviceId":")" + std::string(200, 'x') + "\"}", 400},
      {"/Client/LoginWithDevice", R"({"TitleId":"tumbleyard","DeviceId":"d","CreateAccount":"yes"})", 400},
      {"/Client/LoginWithDevice", R"({"TitleId":"tumbleyard","DeviceId":)" + deep + "}", 400},
      {"/Client/LoginWithCustomID", R"({"TitleId":"tumbleyard"})", 400},
      {"/Client/UpdateUserData", R"({"Data":{"k":1}})", 400},
      {"/Client/UpdateUserData", R"({"Data":{"k":"v"},"Permission":"Everyone"})", 400},
      {"/Client/UpdateUserData", R"({"KeysToRemove":"k"})", 400},
      {"/Client/UpdateUserData", "{}", 400},
      {"/Client/GetPlayerProfile", R"({"PlayerId":null})", 400},
      {"/Client/PurchaseItem", R"({"CatalogVersion":"Main","ItemId":18446744073709551615})", 400},
      {"/Client/GetUserInventory", std::string(70 * 1024, ' '), 413},
      {"/Client/NoSuchCall", "{}", 404},
  };
  for (const Case& c : cases) {
    // Cutting the body to 80 characters keeps the oversized case from flooding a failure message.
    SCOPED_TRACE(std::string(c.path) + " " + c.body.substr(0, 80));
    const auto answer = CallRaw(c.path, c.body, ticket);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.body["Code"], c.status);
    EXPECT_FALSE(answer.body.value("Error", "").empty());
  }
  EXPECT_EQ(Call("/Client/GetUserInventory", nlohmann::json::object(), ticket).body["Data"]["VirtualCurrency"]["CO"],
            25000);
}

}  // namespace
