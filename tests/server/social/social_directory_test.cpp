#include "server/social/social_directory.h"

#include <gtest/gtest.h>

#include "server/backend/backend_fixture.h"

namespace server_tests {
namespace {

class SocialDirectoryTest : public BackendFixture {
 protected:
  Answer Send(std::string_view method, std::string_view path, const std::string& token, const std::string& body = {},
              std::string_view query = {}) {
    const auto reply = directory_.Handle(method, path, query, token.empty() ? "" : "Bearer " + token, body);
    return {reply.status, nlohmann::json::parse(reply.body.empty() ? "null" : reply.body, nullptr, false)};
  }
  std::string Join(const std::string& token, const std::string& name) {
    const auto answer = Send("POST", "/v2.11/me/login", token, nlohmann::json{{"first_name", name}}.dump());
    EXPECT_EQ(answer.status, 200);
    return answer.body.value("id", "");
  }

  server::social::SocialDirectory directory_{backend()};
};

TEST_F(SocialDirectoryTest, MembersAreKnownByTheirSecretAndSeeEveryoneElse) {
  const std::string ada = Join("secret-ada", "Ada");
  const std::string bob = Join("secret-bob", "Bob");
  EXPECT_EQ(Join("secret-ada", "Ada L."), ada);  // the same secret is the same member, renamed
  const auto me = Send("GET", "/v2.11/me", "secret-ada", {}, "fields=id,first_name");
  EXPECT_EQ(me.body["first_name"], "Ada L.");
  const auto friends = Send("GET", "/v2.11/me/friends", "secret-bob", {}, "offset=0&limit=100");
  ASSERT_EQ(friends.status, 200);
  ASSERT_EQ(friends.body["data"].size(), 1U);
  EXPECT_EQ(friends.body["data"][0]["id"], ada);
  EXPECT_EQ(Send("GET", "/v2.11/" + bob, "secret-ada").body["first_name"], "Bob");
  // Pictures are fetched like any image, without a token.
  const auto picture = directory_.Handle("GET", "/v2.11/" + bob + "/picture", "type=square", "", "");
  EXPECT_EQ(picture.status, 302);
  EXPECT_FALSE(picture.location.empty());
  EXPECT_EQ(directory_.Handle("GET", "/v2.11/nobody/picture", "", "", "").status, 404);
  EXPECT_TRUE(directory_.Verify(ada, "secret-ada"));
  EXPECT_FALSE(directory_.Verify(ada, "secret-bob"));
}

TEST_F(SocialDirectoryTest, RefusalsNameTheirReason) {
  const std::string ada = Join("secret-ada", "Ada");
  struct Case {
    const char* method;
    std::string path;
    std::string token;
    std::string body;
    int status;
  };
  for (const Case& c : {Case{"GET", "/v2.11/me", "", "", 401}, Case{"GET", "/v2.11/me", "unknown", "", 401},
                        Case{"POST", "/v2.11/me/login", "s", R"({"first_name":""})", 400},
                        Case{"POST", "/v2.11/me/login", "s", R"({"first_name":"a\nb"})", 400},
                        Case{"GET", "/v2.11/nobody", "secret-ada", "", 404},
                        Case{"GET", "/v2.11/" + ada + "/x/y", "secret-ada", "", 404},
                        Case{"POST", "/v2.11/me/apprequests", "secret-ada", R"({"to":["nobody"]})", 400},
                        Case{"POST", "/v2.11/me/apprequests", "secret-ada", R"({"to":[")" + ada + R"("]})", 400},
                        Case{"DELETE", "/v2.11/me/feed", "secret-ada", "{}", 405}}) {
    EXPECT_EQ(Send(c.method, c.path, c.token, c.body).status, c.status) << c.method << " " << c.path << " " << c.body;
  }
}

// Pictures are loaded as plain images by every device, so a member's needs no token; the rest of a
// member stays behind one.
TEST_F(SocialDirectoryTest, PictureIsPublicAndTheProfileIsNot) {
  const std::string ada = Join("secret-ada", "Ada");
  const auto picture = directory_.Handle("GET", "/v2.11/" + ada + "/picture", "type=square", "", "");
  EXPECT_EQ(picture.status, 302);
  EXPECT_FALSE(picture.location.empty());
  EXPECT_EQ(directory_.Handle("GET", "/v2.11/nobody/picture", "", "", "").status, 404);
  EXPECT_EQ(directory_.Handle("GET", "/v2.11/me/picture", "", "", "").status, 401);
  EXPECT_EQ(directory_.Handle("POST", "/v2.11/" + ada + "/picture", "", "", "").status, 401);
  EXPECT_EQ(Send("GET", "/v2.11/" + ada, "").status, 401);
}

TEST_F(SocialDirectoryTest, AppRequestGoesToOtherMembersOnly) {
  Join("secret-ada", "Ada");
  const std::string bob = Join("secret-bob", "Bob");
  const auto sent =
      Send("POST", "/v2.11/me/apprequests", "secret-ada", nlohmann::json{{"message", "come"}, {"to", {bob}}}.dump());
  ASSERT_EQ(sent.status, 200);
  EXPECT_EQ(sent.body["to"], nlohmann::json::array({bob}));
}

}  // namespace
}  // namespace server_tests
