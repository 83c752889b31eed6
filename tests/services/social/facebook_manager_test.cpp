#include "services/social/facebook_manager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "server/backend/backend.h"
#include "server/social/social_users.h"
#include "server/store/statement.h"
#include "services/support/signed_in.h"
#include "support/stand_in/stand_in_world.h"

namespace {

using Kestrune::ToolBox::Accounts::_parseProfile;
using Kestrune::ToolBox::Accounts::FacebookManager;
using Kestrune::ToolBox::Accounts::ReturnCode;
using services_testing::ScriptedDialogs;
using services_testing::ServiceDevice;

// The device is built on the world by reference, so the world is declared before it and outlives
// it.
class FacebookManagerTest : public ::testing::Test {
 protected:
  // Starts a login and steps frames until its callback has run. When time runs out the result is
  // ACCOUNT_DOES_NOT_EXIST, which makes a caller that expects OK fail.
  ReturnCode Login(ServiceDevice& on) {
    std::optional<ReturnCode> code;
    on.Do([&] { FacebookManager::login([&](ReturnCode c) { code = c; }); });
    on.RunUntil([&] { return code.has_value(); });
    return code.value_or(ReturnCode::ACCOUNT_DOES_NOT_EXIST);
  }

  // Runs a counting query inside the backend's own context and returns the first column of its
  // first row, or 0 when there is no row.
  std::int64_t Count(const std::string& sql) {
    std::int64_t count = 0;
    world.Backend().Serve([&](server::backend::BackendContext& context) {
      auto query = context.database.Prepare(sql);
      if (query.Step()) count = query.Int(0);
    });
    return count;
  }

  testing_support::StandInWorld world;
  ServiceDevice device{world};
  std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
};

TEST_F(FacebookManagerTest, ParsedProfileTakesWhatIsThereAndTheOwnPicture) {
  struct Case {
    const char* json;
    const char* nickname;
    int minAge;
  };
  // A missing member and one of the wrong type end alike, as an empty nickname or an age of 0. A
  // range with just a max of 20 gives no minimum either.
  for (const Case& c : {Case{R"({"first_name":"Ada","age_range":{"min":18}})", "Ada", 18},
                        Case{R"({"gender":"female","age_range":{"max":20}})", "", 0},
                        Case{R"({"first_name":7,"age_range":"adult"})", "", 0}}) {
    const auto profile = device.Do([&] { return _parseProfile("u42", nlohmann::json::parse(c.json)); });
    EXPECT_EQ(profile->Nickname(), c.nickname) << c.json;
    EXPECT_EQ(profile->MinAge(), c.minAge) << c.json;
    // The address is built from the id passed in, as none of the JSON cases holds a picture.
    EXPECT_EQ(profile->PhotoURL(), "https://social.tumbleyard.test/v2.11/u42/picture?type=square&width=200&height=200");
  }
}

TEST_F(FacebookManagerTest, SignInHoldsAcrossARestartWithoutAskingAgain) {
  dialogs->name = "Ada";
  device.Do([&] { FacebookManager::Instance().Client().SetDialogs(dialogs); });
  ASSERT_EQ(Login(device), ReturnCode::OK);
  EXPECT_EQ(dialogs->asked, 1);
  const std::string uid = device.Do([] { return FacebookManager::CurrentUser().UID(); });

  // The same data folder in a new run of the game.
  engine::World outside;
  auto clock = std::make_shared<engine::ManualClock>();
  outside.clock = clock;
  // The shared data folder is what carries the sign-in over; runtime and clock are new.
  outside.dataFolder = device.device.dataFolder();
  world.Attach(outside);
  engine::Runtime again(std::move(outside));
  std::optional<ReturnCode> code;
  {
    engine::Runtime::Scope scope(again);
    // Holds before login is called in this run, so it comes from what the first run stored.
    EXPECT_TRUE(FacebookManager::IsLoggedIn());
    // The same dialogs object serves both runs, so its count of questions spans the restart.
    FacebookManager::Instance().Client().SetDialogs(dialogs);
    FacebookManager::login([&](ReturnCode c) { code = c; });
  }
  // At most 600 frames of a sixtieth of a second, ten seconds of game time.
  for (int frame = 0; frame < 600 && !code; ++frame) {
    clock->Advance(1.0 / 60.0);
    again.Frame();
  }
  EXPECT_EQ(code, ReturnCode::OK);
  EXPECT_EQ(dialogs->asked, 1);
  engine::Runtime::Scope scope(again);
  EXPECT_EQ(FacebookManager::CurrentUser().UID(), uid);
  EXPECT_EQ(FacebookManager::CurrentUser().Nickname(), "Ada");
  // One more second of frames lets late requests reach the backend before the rows are counted.
  for (int frame = 0; frame < 60; ++frame) {
    clock->Advance(1.0 / 60.0);
    again.Frame();
  }
  // One activated user after two runs: the restart did not register a second.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM social_users WHERE activated_at IS NOT NULL"), 1);
}

TEST_F(FacebookManagerTest, FriendsAreOnePageOfAHundredWithoutATotal) {
  std::vector<ReturnCode> early;
  device.Do([&] { FacebookManager::refreshFriends([&](ReturnCode c, int, int) { early.push_back(c); }); });
  // No frame is stepped here, so the refusal has to come within the call itself, and once.
  EXPECT_EQ(early, std::vector<ReturnCode>{ReturnCode::NOT_READY});

  ASSERT_EQ(services_testing::SignInSocially(device, "Ada"), ReturnCode::OK);
  world.Backend().Serve([](server::backend::BackendContext& context) {
    server::social::SocialUsers users(context.database);
    // 120 members are more than one page holds, so the cut at 100 shows.
    for (int i = 0; i < 120; ++i) {
      users.Join("secret-" + std::to_string(i), "member-" + std::to_string(i), "M" + std::to_string(i), i);
    }
  });
  std::optional<std::tuple<ReturnCode, int, int>> answer;
  device.Do([&] {
    FacebookManager::refreshFriends([&](ReturnCode c, int got, int total) { answer = {c, got, total}; });
  });
  device.RunUntil([&] { return answer.has_value(); });
  // 100 friends received, and a total of 0 although more exist.
  EXPECT_EQ(answer, std::make_tuple(ReturnCode::OK, 100, 0));
  device.Do([] { EXPECT_EQ(FacebookManager::CurrentUser().Friends().size(), 100U); });
}

TEST_F(FacebookManagerTest, AppRequestReachesTheChosenAndReportsCancels) {
  // Another seed than the default 1 that Ada's device uses.
  ServiceDevice bob(world, 2);
  // Bob joins first, so that he can be offered when Ada picks recipients.
  ASSERT_EQ(services_testing::SignInSocially(bob, "Bob"), ReturnCode::OK);
  std::shared_ptr<ScriptedDialogs> adaDialogs;
  ASSERT_EQ(services_testing::SignInSocially(device, "Ada", &adaDialogs), ReturnCode::OK);
  const std::string bobId = bob.Do([] { return FacebookManager::CurrentUser().UID(); });

  struct Answer {
    ReturnCode code;
    std::string error;
    // Unset stands for a null list from the callback, which differs from an empty one.
    std::optional<std::vector<std::string>> invited;
  };
  auto request = [&]() {
    std::optional<Answer> answer;
    device.Do([&] {
      FacebookManager::appRequest("come play", nullptr, nullptr, nullptr, std::nullopt, "", "Tumbleyard",
                                  [&](ReturnCode c, const std::string& error, const std::vector<std::string>* to) {
                                    // The list is copied because it is read after the callback has
                                    // returned.
                                    answer = Answer{c, error, to ? std::optional(*to) : std::nullopt};
                                  });
    });
    device.RunUntil([&] { return answer.has_value(); });
    return answer;
  };
  // Unset recipients make the scripted user cancel.
  adaDialogs->recipients.reset();
  auto cancelled = request();
  ASSERT_TRUE(cancelled);
  EXPECT_EQ(cancelled->code, ReturnCode::USER_CANCELLED);
  EXPECT_EQ(cancelled->error, "User cancelled!");
  EXPECT_FALSE(cancelled->invited);

  // An empty list picks everybody offered. That is Bob alone, so Ada is not offered to herself.
  adaDialogs->recipients = std::vector<std::string>{};
  auto sent = request();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->code, ReturnCode::OK);
  EXPECT_EQ(sent->invited, std::vector<std::string>{bobId});
  // One row after two calls: the cancelled request stored nothing.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM social_requests"), 1);

  // Without a callback nothing is reported, and the request still goes out.
  device.Do([] { FacebookManager::appRequest("again", nullptr, nullptr, nullptr, std::nullopt, "", "T", nullptr); });
  // With no callback there is nothing to wait for, so a second of frames gives the request time to
  // arrive.
  device.Run(1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM social_requests"), 2);
}

TEST_F(FacebookManagerTest, FeedShareIsPostedOrCancelled) {
  std::shared_ptr<ScriptedDialogs> adaDialogs;
  ASSERT_EQ(services_testing::SignInSocially(device, "Ada", &adaDialogs), ReturnCode::OK);
  std::vector<std::pair<ReturnCode, std::string>> answers;
  // Waits until answers is not empty, so the list must be cleared before another share; otherwise
  // the wait would end at once on the old answer.
  auto share = [&] {
    device.Do([&] {
      FacebookManager::feedShare("", "https://tumbleyard.test/", "Tumbleyard", "", "", "", "",
                                 [&](ReturnCode c, const std::string& error) { answers.emplace_back(c, error); });
    });
    device.RunUntil([&] { return !answers.empty(); });
  };
  share();
  adaDialogs->confirmShare = false;
  answers.clear();
  share();
  EXPECT_EQ(answers.front(), std::make_pair(ReturnCode::USER_CANCELLED, std::string("User cancelled!")));
  // Two shares, one post: the cancelled one left no row.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM social_posts"), 1);
}

}  // namespace
