/*
 * Sends events through the two analytics clients of a test device and reads back the JSON lines
 * they leave. The tests get a client from the runtime's Local, and most parse the lines with
 * Records and check them by position. A start record comes first, so the first event sits at index
 * 1. NamedEvents needs no call to start it, while DesignEvents refuses events until Initialize.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/analytics/design_events.h"
#include "platform/analytics/named_events.h"
#include "platform/support/client_device.h"

namespace {

using platform::analytics::DesignEvents;
using platform::analytics::NamedEvents;
using platform::analytics::ResourceFlow;

// Keeps the order of the file. A line that is not whole JSON makes parse throw, which fails the
// calling test.
std::vector<nlohmann::json> Records(const platform_tests::ClientDevice& device) {
  std::vector<nlohmann::json> records;
  for (const auto& line : device.AnalyticsLines()) records.push_back(nlohmann::json::parse(line));
  return records;
}

TEST(NamedEventsTest, StartsByItselfAndWritesTheParametersAsGiven) {
  platform_tests::ClientDevice device;
  auto& events = device.runtime().Local<NamedEvents>();
  ASSERT_TRUE(events.Event("in-game", {{"type", "Online"}, {"players", std::int64_t{4}}, {"bet", std::int64_t{500}}}));
  ASSERT_TRUE(events.Event("login", {{"time-taken", std::int64_t{2}}, {"ratio", 0.5}}));
  ASSERT_TRUE(events.Event("ask-to-rate"));
  EXPECT_FALSE(events.Event(""));
  const auto records = Records(device);
  // One start record and three accepted events make four; the event with the empty name left no
  // line.
  ASSERT_EQ(records.size(), 4U);
  EXPECT_EQ(records[0]["kind"], "start");
  EXPECT_EQ(records[1]["name"], "in-game");
  EXPECT_EQ(records[1]["parameters"], (nlohmann::json{{"type", "Online"}, {"players", 4}, {"bet", 500}}));
  EXPECT_EQ(records[2]["parameters"]["ratio"], 0.5);
  // empty() holds for null as well as for an empty object, so either form passes.
  EXPECT_TRUE(records[3]["parameters"].empty());
  for (const auto& record : records) EXPECT_EQ(record["client"], "named");
}

TEST(NamedEventsTest, AMeasureThatJsonCannotHoldIsWrittenAsNull) {
  platform_tests::ClientDevice device;
  // JSON has no NaN, so the library writes null in its place. The event itself is still accepted.
  ASSERT_TRUE(device.runtime().Local<NamedEvents>().Event("x", {{"v", std::nan("")}}));
  EXPECT_TRUE(Records(device).back()["parameters"]["v"].is_null());
}

TEST(DesignEventsTest, RefusesEverythingUntilInitialized) {
  platform_tests::ClientDevice device;
  auto& events = device.runtime().Local<DesignEvents>();
  EXPECT_FALSE(events.DesignEvent("screen-visited:main-menu"));
  EXPECT_FALSE(events.ResourceEvent(ResourceFlow::Sink, "Gold", 100, "game-bet", "bet"));
  EXPECT_FALSE(events.PurchaseEvent("EUR", 1, "Coins", "coins_1", "iap"));
  EXPECT_TRUE(device.AnalyticsLines().empty());
  // The second call must add nothing: the two lines counted below are one start record and one
  // event. The three events refused earlier were not kept for later either.
  events.Initialize();
  events.Initialize();
  EXPECT_TRUE(events.DesignEvent("screen-visited:main-menu"));
  const auto records = Records(device);
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0]["kind"], "start");
}

TEST(DesignEventsTest, WritesIdsValuesAndTheEconomyEvents) {
  platform_tests::ClientDevice device;
  auto& events = device.runtime().Local<DesignEvents>();
  events.Initialize();
  ASSERT_TRUE(events.DesignEvent("account:login:account:GOOGLEPLAY:time-taken", 2.9));
  ASSERT_TRUE(events.DesignEvent("profile:language:en"));
  ASSERT_TRUE(events.ResourceEvent(ResourceFlow::Source, "Gold", 1500, "game-won", "rank-reward"));
  ASSERT_TRUE(events.PurchaseEvent("EUR", 4, "Gems", "gems_100", "iap"));
  ASSERT_TRUE(events.ProgressionEvent(platform::analytics::ProgressionStatus::Complete, "0", "Bronze"));
  EXPECT_FALSE(events.ProgressionEvent(platform::analytics::ProgressionStatus::Start, ""));
  const auto records = Records(device);
  // The start record and five accepted events; the progression with an empty first part is not
  // among them.
  ASSERT_EQ(records.size(), 6U);
  EXPECT_EQ(records[1]["id"], "account:login:account:GOOGLEPLAY:time-taken");
  EXPECT_EQ(records[1]["value"], 2.9);
  // An event sent without a value has no such field at all, so a reader can tell it from a value
  // of zero.
  EXPECT_FALSE(records[2].contains("value"));
  EXPECT_EQ(records[3]["flow"], "source");
  EXPECT_EQ(records[3]["amount"], 1500.0);
  EXPECT_EQ(records[3]["itemId"], "rank-reward");
  EXPECT_EQ(records[4]["cartType"], "iap");
  EXPECT_EQ(records[4]["amount"], 4);
  EXPECT_EQ(records[5]["status"], "complete");
  EXPECT_EQ(records[5]["second"], "Bronze");
}

TEST(DesignEventsTest, RefusesMalformedIdsAndValues) {
  platform_tests::ClientDevice device;
  auto& events = device.runtime().Local<DesignEvents>();
  events.Initialize();
  // Colons split an id into parts, and no part may be empty: "game-won::Classic" lacks its middle
  // one and "screen-time:" its last.
  for (const char* id : {"", ":", "screen-time:", ":screen-time", "game-won::Classic"}) {
    EXPECT_FALSE(events.DesignEvent(id)) << id;
  }
  EXPECT_FALSE(events.DesignEvent("screen-time:x", std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(events.ResourceEvent(ResourceFlow::Sink, "", 1, "a", "b"));
  // The one line is the start record, so none of the seven refused calls wrote anything.
  EXPECT_EQ(device.AnalyticsLines().size(), 1U);
}

TEST(AnalyticsTest, BothClientsShareTheOneFileOfTheirDevice) {
  platform_tests::ClientDevice device;
  platform_tests::ClientDevice other;
  device.runtime().Local<DesignEvents>().Initialize();
  device.runtime().Local<DesignEvents>().DesignEvent("user-click:login-guest");
  device.runtime().Local<NamedEvents>().Event("user-action", {{"click", "login-guest"}});
  // Each client writes its own start record, so two starts and two events give four lines.
  EXPECT_EQ(device.AnalyticsLines().size(), 4U);
  EXPECT_TRUE(other.AnalyticsLines().empty());
}

}  // namespace
