/*
 * Checks the push manager on a single device without a network: how incoming notifications are
 * taken apart for the listener, which posts are refused before sending, and what map a post is
 * turned into. Incoming pushes go in through HandleNotification and come out in the recording
 * listener that the constructor sets. Refusals reach the same listener as a false result, with the
 * reason in the log. PostMapOf is called directly, so its member order and its optional members
 * can be seen without sending.
 */
#include <gtest/gtest.h>

#include "services/push/one_signal_manager.h"
#include "services/push/push_post.h"
#include "services/push/recording_listener.h"
#include "services/support/services_test.h"

namespace {

using Kestrune::ToolBox::Services::OneSignalManager;
using Kestrune::ToolBox::Services::PostMapOf;
using Kestrune::ToolBox::Services::PushPayload;
using Kestrune::ToolBox::Services::PushPost;

class OneSignalManagerTest : public services_testing::ServicesTest {
 protected:
  OneSignalManagerTest() { manager().SetListener(&listener); }
  static OneSignalManager& manager() { return OneSignalManager::Instance(); }
  services_testing::RecordingListener listener;
};

TEST_F(OneSignalManagerTest, TheTitleComesOutOfTheData) {
  // The title travels inside the data and is taken out of it: the listener gets "Hi" as the title
  // and a payload that holds only the type.
  PushPayload data = {{"title", "Hi"}, {"type", "NEWS_FEED"}};
  manager().HandleNotification("body", &data, true);
  ASSERT_EQ(listener.received.size(), 1U);
  EXPECT_EQ(listener.received[0].title, "Hi");
  EXPECT_EQ(listener.received[0].message, "body");
  EXPECT_EQ(*listener.received[0].payload, (PushPayload{{"type", "NEWS_FEED"}}));
  EXPECT_TRUE(listener.received[0].active);

  // A push without data still arrives, with an empty title and no payload at all, which is not the
  // same as an empty object.
  manager().HandleNotification("plain", nullptr, false);
  ASSERT_EQ(listener.received.size(), 2U);
  EXPECT_EQ(listener.received[1].title, "");
  EXPECT_FALSE(listener.received[1].payload);
}

TEST_F(OneSignalManagerTest, StackedPushesArriveOneByOneAndTheOuterNotAtAll) {
  // Four pushes are stacked in one. The second has a number as its title and is dropped with a log
  // line; the third has no title, which is allowed and gives an empty one. So three arrive, and
  // the outer text "outer" is not among them.
  PushPayload data = {{"stacked_notifications",
                       {{{"title", "A"}, {"message", "a"}, {"type", "NEWS_FEED"}},
                        {{"title", 7}, {"message", "dropped"}},
                        {{"message", "b"}},
                        {{"title", "C"}, {"message", "c"}, {"coins", 5}}}}};
  manager().HandleNotification("outer", &data, false);
  ASSERT_EQ(listener.received.size(), 3U);
  EXPECT_EQ(listener.received[0].title, "A");
  EXPECT_EQ(listener.received[0].message, "a");
  // Title and message have both been taken out of the stacked element, so only the type is left as
  // its payload.
  EXPECT_EQ(*listener.received[0].payload, (PushPayload{{"type", "NEWS_FEED"}}));
  EXPECT_EQ(listener.received[1].title, "");
  EXPECT_EQ(listener.received[1].message, "b");
  EXPECT_EQ(listener.received[2].title, "C");
  EXPECT_FALSE(listener.received[2].active);
  EXPECT_EQ(CountLines("Dropping a stacked push"), 1);
}

TEST_F(OneSignalManagerTest, WithoutAListenerAPushIsDropped) {
  // Setting null takes the listener away; the push is then logged and not kept for a later
  // listener.
  manager().SetListener(nullptr);
  manager().HandleNotification("body", nullptr, true);
  EXPECT_TRUE(listener.received.empty());
  EXPECT_EQ(CountLines("Aborting further processing as there is no Listener set!"), 1);
}

TEST_F(OneSignalManagerTest, RefusedPostsNeverLeave) {
  // The first post has no player to go to; the second has one, but its titles lack the English
  // text. Both are answered with false at once, before the device runs again.
  manager().SendPushNotification({}, "t", "m", "", nullptr, "", 0);
  manager().SendPushNotification({"id"}, {{"de", "Hallo"}}, {{"en", "m"}}, "", nullptr, "", 0);
  EXPECT_EQ(listener.sent, (std::vector<bool>{false, false}));
  EXPECT_EQ(CountLines("Player list, titles and messages cannot be null or empty!"), 1);
  EXPECT_EQ(CountLines("An entry for English locale (en) is mandatory!"), 1);
}

TEST_F(OneSignalManagerTest, ThePostMapHasTheServicesMembersInOrder) {
  const std::vector<std::string> ids{"p1"};
  const std::map<std::string, std::string> titles{{"en", "T"}};
  const std::map<std::string, std::string> messages{{"en", "M"}};
  const std::string icon = "https://icon";
  const std::string noGroup;
  const PushPayload data = {{"type", "INVITE_TABLE"}};
  const auto now = PostMapOf({ids, titles, messages, icon, &data, noGroup, 0});
  std::vector<std::string> keys;
  for (const auto& [key, value] : now.items()) keys.push_back(key);
  // The empty group and the delay of 0 leave out android_group and send_after altogether, instead
  // of sending them empty.
  EXPECT_EQ(keys, (std::vector<std::string>{"headings", "contents", "include_player_ids", "isIos", "isAndroid",
                                            "large_icon", "data"}));
  const std::string group = "invites";
  // The reverse case: an empty icon and null data, but a group and a delay of 60 seconds. The
  // delay is added to the device's clock and written as a moment, so midnight becomes 00:01:00.
  const auto later = PostMapOf({ids, titles, messages, "", nullptr, group, 60});
  EXPECT_EQ(later["android_group"], "invites");
  EXPECT_FALSE(later.contains("large_icon"));
  // The device's clock starts at 2026-01-01 00:00:00 universal time.
  EXPECT_EQ(later["send_after"], "Thursday, 01 January 2026 00:01:00");
}

TEST_F(OneSignalManagerTest, NotReadyUntilBothIdsAreKnown) {
  // Without a network this device gets no ids from the push service, so the manager has to answer
  // no.
  EXPECT_FALSE(manager().m_isReady());
  EXPECT_EQ(CountLines("OneSignalManager: Initialization failed!"), 1);  // no network on this device
}

}  // namespace
