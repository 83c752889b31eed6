/*
 * These tests add entries to a string cache and move the device's clock by frames, because expired
 * entries are only dropped by a sweep that runs as time passes. Added and removed keys are
 * observed through the cache's two events.
 */
#include <vector>

#include "toolbox/support/toolbox_device.h"
#include "toolbox/timers/cache.h"

namespace {

using Kestrune::ToolBox::Common::Utilities::Cache;

class CacheTest : public toolbox_testing::ToolboxTest {
 protected:
  Cache<std::string> cache;
  std::vector<std::string> removed;
  // Declared last, so it is destroyed first: the handler writes to removed, which must outlive the
  // subscription.
  engine::Subscription onRemoved = cache.OnEntryRemoved.Subscribe([this](std::string key) { removed.push_back(key); });
};

TEST_F(CacheTest, ExpiredEntriesLiveUntilTheFirstSweepAfterExpiry) {
  ASSERT_TRUE(cache.add("forever", "a", Cache<std::string>::EXPIRES_NEVER));
  ASSERT_TRUE(cache.add("brief", "b", 10));
  device.Run(10, 0.25);
  EXPECT_EQ(cache.getValue("brief"), "b");  // expires on the tenth second, swept only after it
  EXPECT_TRUE(removed.empty());
  device.Run(1.5, 0.25);
  EXPECT_EQ(removed, std::vector<std::string>{"brief"});
  EXPECT_FALSE(cache.hasKey("brief"));
  // The sweeps go on for another 100 s, and an entry added with EXPIRES_NEVER outlasts them all.
  device.Run(100, 0.5);
  EXPECT_EQ(cache.getValue("forever"), "a");
}

TEST_F(CacheTest, AddReplacesAndAnnouncesAgain) {
  int added = 0;
  auto onAdded = cache.OnEntryAdded.Subscribe([&added](const std::string&) { ++added; });
  cache.add("k", "one", 5);
  // The second add replaces the expiry along with the value. With the first 5 s still in force,
  // the key would be gone after the 10 s below.
  cache.add("k", "two", 0);
  EXPECT_EQ(added, 2);
  EXPECT_EQ(cache.getValue("k"), "two");
  device.Run(10, 0.5);
  EXPECT_TRUE(cache.hasKey("k"));
  EXPECT_EQ(cache.ToString(), R"({"k":{"Data":"two","ExpiresOn":0}})");
}

TEST_F(CacheTest, EmptyKeysAreRefused) {
  EXPECT_FALSE(cache.add("", "x", 0));
  EXPECT_FALSE(cache.remove(""));
  EXPECT_FALSE(cache.remove("absent"));
  EXPECT_FALSE(cache.hasKey(""));
  // A refused or missing key reads as an empty string, so hasKey is needed to tell it from a
  // stored empty value.
  EXPECT_EQ(cache.getValue(""), "");
  EXPECT_EQ(CountLines("CACHE: add: Key cannot be null or empty!"), 1);
  EXPECT_EQ(CountLines("CACHE: remove: Entry does not exist for key => absent"), 1);
  cache.add("k", "v", 0);
  EXPECT_TRUE(cache.remove("k"));
  EXPECT_EQ(removed, std::vector<std::string>{"k"});
}

}  // namespace
