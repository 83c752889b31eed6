/*
 * Drives the deep link client through its session, identity, short link and custom event calls.
 * Small helpers turn each callback into an Answer holding the number of calls, the text and the
 * error, so the tests can check that a refused request is still answered exactly once. A session
 * has to be started before an identity or a link is accepted. Custom events are checked by reading
 * back the lines the client wrote to the device's analytics file.
 */
#include "platform/deeplinks/deep_link_client.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/deeplinks/short_link.h"
#include "platform/support/client_device.h"

namespace {

using platform::deeplinks::ContentObject;
using platform::deeplinks::DeepLinkClient;
using platform::deeplinks::Error;
using platform::deeplinks::LinkParameters;
using platform::deeplinks::LinkProperties;

struct Answer {
  int calls = 0;
  std::string text;
  Error error;
};

// The callback writes to a local through a reference, so the client has to answer before
// StartSession returns. A count of 1 in the result shows that it did, and that it answered once.
Answer StartSession(DeepLinkClient& client) {
  Answer answer;
  client.StartSession([&answer](const ContentObject& content, const LinkProperties& properties, const Error& error) {
    ++answer.calls;
    answer.text = content.Json() + properties.Json();
    answer.error = error;
  });
  return answer;
}

Answer SetIdentity(DeepLinkClient& client, std::string_view id) {
  Answer answer;
  client.SetIdentity(id, [&answer](const LinkParameters& parameters, const Error& error) {
    ++answer.calls;
    // A refusal may come without the key, and at() would throw then.
    answer.text = parameters.contains("identity") ? parameters.at("identity") : "";
    answer.error = error;
  });
  return answer;
}

Answer ShortUrl(const DeepLinkClient& client, const std::string& id, const std::string& channel) {
  Answer answer;
  client.CreateShortUrl(ContentObject{id}, LinkProperties{channel, "referral", {}},
                        [&answer](const std::string& url, const Error& error) {
                          ++answer.calls;
                          answer.text = url;
                          answer.error = error;
                        });
  return answer;
}

TEST(DeepLinkClientTest, ASessionStartsOnceWithNoReferringLink) {
  platform_tests::ClientDevice device;
  DeepLinkClient client(device.runtime());
  const Answer first = StartSession(client);
  EXPECT_EQ(first.calls, 1);
  EXPECT_FALSE(first.error);
  EXPECT_TRUE(client.SessionStarted());
  EXPECT_TRUE(client.FirstReferringContent().canonicalIdentifier.empty());
  EXPECT_EQ(nlohmann::json::parse(client.LatestReferringContent().Json())["canonicalIdentifier"], "");
  // A second start is an error, yet it still gets its one callback.
  const Answer second = StartSession(client);
  EXPECT_EQ(second.calls, 1);
  EXPECT_TRUE(second.error);
}

TEST(DeepLinkClientTest, IdentityNeedsASessionAndAValidIdAndAFailureLeavesNone) {
  platform_tests::ClientDevice device;
  DeepLinkClient client(device.runtime());
  const Answer early = SetIdentity(client, "A1B2C3");
  EXPECT_EQ(early.calls, 1);
  EXPECT_TRUE(early.error);
  StartSession(client);
  const Answer set = SetIdentity(client, "A1B2C3");
  EXPECT_FALSE(set.error);
  EXPECT_EQ(set.text, "A1B2C3");
  EXPECT_EQ(client.Identity(), "A1B2C3");
  // The three refused kinds are an empty id, one with a control character and one of 129
  // characters.
  for (const std::string& bad : {std::string(), std::string("bad\nid"), std::string(129, 'x')}) {
    // Sets a good identity again in each round. Without it, the identity cleared in the round
    // before would still be empty, and the last check would prove nothing about this refusal.
    SetIdentity(client, "A1B2C3");
    const Answer refused = SetIdentity(client, bad);
    EXPECT_EQ(refused.calls, 1);
    EXPECT_TRUE(refused.error) << bad;
    EXPECT_TRUE(client.Identity().empty()) << bad;
  }
  SetIdentity(client, "A1B2C3");
  client.Logout();
  EXPECT_TRUE(client.Identity().empty());
}

TEST(DeepLinkClientTest, AReferralLinkCarriesTheReferrerAndChannelEscaped) {
  platform_tests::ClientDevice device;
  DeepLinkClient client(device.runtime());
  // No session has been started yet, so the same request that succeeds below is refused here.
  EXPECT_TRUE(ShortUrl(client, "A1B2", "share").error);
  StartSession(client);
  const Answer link = ShortUrl(client, "A1B2", "share");
  EXPECT_FALSE(link.error);
  EXPECT_EQ(link.text, "https://link.tumbleyard.test/referral?ref=A1B2&channel=share");
  // Reserved characters inside the id must not act as URL syntax: & becomes %26, = becomes %3D, /
  // becomes %2F and a space %20, while dots stay. An unescaped & would let an id add a parameter
  // of its own.
  EXPECT_EQ(ShortUrl(client, "a&b=c/../d", "x y").text,
            "https://link.tumbleyard.test/referral?ref=a%26b%3Dc%2F..%2Fd&channel=x%20y");
  const Answer empty = ShortUrl(client, "", "share");
  EXPECT_EQ(empty.calls, 1);
  EXPECT_TRUE(empty.error);
  EXPECT_TRUE(empty.text.empty());
}

TEST(DeepLinkClientTest, CustomEventsGoToTheAnalyticsFileWithTheIdentity) {
  platform_tests::ClientDevice device;
  DeepLinkClient client(device.runtime());
  StartSession(client);
  SetIdentity(client, "A1B2");
  ASSERT_TRUE(client.UserCompletedAction("identity_set"));
  ASSERT_TRUE(client.UserCompletedAction("shared", LinkParameters{{"channel", "mail"}}));
  // The refused empty name must leave no line behind, which the count of two below confirms.
  EXPECT_FALSE(client.UserCompletedAction(""));
  const auto lines = device.AnalyticsLines();
  ASSERT_EQ(lines.size(), 2U);
  const auto first = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(first["client"], "deeplinks");
  EXPECT_EQ(first["name"], "identity_set");
  EXPECT_EQ(first["identity"], "A1B2");
  // An event without parameters has no "data" key at all, rather than an empty object.
  EXPECT_FALSE(first.contains("data"));
  EXPECT_EQ(nlohmann::json::parse(lines[1])["data"]["channel"], "mail");
}

}  // namespace
