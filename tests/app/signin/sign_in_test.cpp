/*
 * Runs the sign-in from a start or a tap to the finished lobby and checks what it shows, stores
 * and counts. RecordingShell takes the place of the screens and notes calls in order, so many
 * expectations are lists of steps. Run starts a sign-in inside a runtime scope, then steps the
 * device until the answers have arrived. The last login type and the per-player counters live in
 * local storage under ACCOUNT_DATA, where the tests read them or change them to prepare the next
 * start.
 */
#include "app/signin/sign_in.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/support/online_config.h"
#include "app/support/signed_in_device.h"
#include "services/account/account_manager.h"
#include "services/deeplinks/branch_io_manager.h"
#include "support/stand_in/stand_in_world.h"
#include "toolbox/config/game_config.h"
#include "toolbox/storage/storage_manager.h"

namespace {

using app::SignIn;
using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::AccountType;
using Kestrune::ToolBox::Accounts::ReturnCode;
using Kestrune::ToolBox::Common::Utilities::Storage::StorageManager;
using Kestrune::ToolBox::Services::BranchIOManager;

// Calls that no test looks at are left empty. Error keys go into the same list as the other steps,
// so their place in the order can be checked too.
class RecordingShell : public app::SignInShell {
 public:
  void ShowLoginScreen() override { steps.emplace_back("login"); }
  void HideLoginScreen() override {}
  void SetLoadingProgress(double value) override { progress.push_back(value); }
  void SetLoadingTarget(double) override {}
  void SetLoadingLabel(std::string_view) override {}
  void ShowLoadingScreen() override {}
  void HideLoadingScreen() override { steps.emplace_back("loading-hidden"); }
  void HideSocialEntryScreens() override {}
  void ShowErrorMessage(std::string_view key) override { steps.emplace_back(key); }
  void ShowGamesAppMissing(std::function<void()> install) override { installs.push_back(std::move(install)); }
  void OpenURL(std::string_view url) override { urls.emplace_back(url); }
  std::string LanguageCode() override { return "en-US"; }
  void PrepareLobby() override { steps.emplace_back("prepare"); }
  void CompleteLobby() override { steps.emplace_back("complete"); }
  void ShowRatingDialog() override { steps.emplace_back("rating"); }
  void OfferSignInBonus() override { steps.emplace_back("bonus"); }

  std::vector<std::string> steps;
  std::vector<double> progress;
  std::vector<std::function<void()>> installs;
  std::vector<std::string> urls;
};

class SignInTest : public testing::Test {
 protected:
  SignInTest() { EXPECT_TRUE(app_testing::LoadOnlineConfig(device)); }

  // Runs the sign-in through the stand-in backend until it reported.
  template <class Start>
  void Run(Start start) {
    const std::size_t before = shell.steps.size();
    {
      engine::Runtime::Scope scope(device.runtime());
      start();
    }
    // Waits for at least two new steps, as the first may come before the backend has answered. The
    // short run after it lets the closing ones, such as the bonus, arrive.
    app_testing::StepUntil(device, [&] { return shell.steps.size() > before + 1; });
    device.Run(0.1);
  }

  std::string Stored(const std::string& key) {
    engine::Runtime::Scope scope(device.runtime());
    std::string value;
    StorageManager::Local().get(SignIn::ACCOUNT_DATA, key, value);
    return value;
  }

  void Store(std::string_view key, std::string_view value) {
    engine::Runtime::Scope scope(device.runtime());
    StorageManager::Local().set(SignIn::ACCOUNT_DATA, key, value);
  }

  // The order of these members matters: device is built from world and signIn from shell, so each
  // needs the one before it, and destruction goes the other way round.
  testing_support::StandInWorld world;
  testing_support::OnlineDevice device{world};
  RecordingShell shell;
  SignIn signIn{shell};
};

TEST_F(SignInTest, StoredTypeReadsWithoutRegardToCase) {
  const std::pair<const char*, AccountType> cases[] = {{"googleplay", AccountType::GOOGLEPLAY},
                                                       {"GOOGLEPLAY", AccountType::GOOGLEPLAY},
                                                       {"Guest", AccountType::GUEST},
                                                       {"UNKNOWN", AccountType::UNKNOWN},
                                                       {"", AccountType::UNKNOWN},
                                                       {"nobody", AccountType::UNKNOWN}};
  engine::Runtime::Scope scope(device.runtime());
  EXPECT_EQ(SignIn::GetLastLoginType(), AccountType::UNKNOWN);  // nothing stored
  for (const auto& [text, type] : cases) {
    StorageManager::Local().set(SignIn::ACCOUNT_DATA, SignIn::LAST_LOGIN, text);
    EXPECT_EQ(SignIn::GetLastLoginType(), type) << text;
  }
}

TEST_F(SignInTest, FirstStartShowsTheLoginScreenAndStartsNothing) {
  engine::Runtime::Scope scope(device.runtime());
  signIn.DoAutoLogin();
  // With no type stored there is no sign-in to repeat, so the login screen appears within the call
  // and the device need not be stepped.
  EXPECT_EQ(shell.steps, (std::vector<std::string>{"loading-hidden", "login"}));
}

TEST_F(SignInTest, EachSignInCountsPerPlayerAndBuildsTheLobbyInOrder) {
  Run([this] { signIn.PerformLogin(AccountType::GOOGLEPLAY); });
  // PrepareLobby comes before CompleteLobby, and the bonus is offered only after both.
  EXPECT_EQ(shell.steps, (std::vector<std::string>{"loading-hidden", "prepare", "complete", "bonus"}));
  EXPECT_EQ(shell.progress.front(), 0);
  EXPECT_EQ(shell.progress.back(), 1);
  EXPECT_EQ(Stored("logintype"), "GOOGLEPLAY");
  std::string id;
  {
    engine::Runtime::Scope scope(device.runtime());
    id = AccountManager::LocalPlayer().Id();
  }
  // The count is kept under the player's id, so several accounts on one device are counted apart.
  EXPECT_EQ(Stored(id + "logincount"), "1");
  Run([this] { signIn.DoAutoLogin(); });
  EXPECT_EQ(signIn.LoginCount(), 2);
  EXPECT_EQ(Stored(id + "logincount"), "2");
}

TEST_F(SignInTest, TheRatingPromptFollowsTheIntervalUntilThePlayerHasRated) {
  Run([this] { signIn.PerformLogin(AccountType::GOOGLEPLAY); });
  std::string id;
  std::int32_t interval = 0;
  {
    engine::Runtime::Scope scope(device.runtime());
    id = AccountManager::LocalPlayer().Id();
    interval = Kestrune::Tumbleyard::GameConfig::Config()->Generals.RatingInterval;
  }
  // Below 2 the count stored next, interval - 2, would be negative.
  ASSERT_GT(interval, 1);
  const auto prompts = [this] { return std::count(shell.steps.begin(), shell.steps.end(), "rating"); };
  // Each sign-in adds one to the stored count before the prompt is decided: the first run reaches
  // interval - 1 and stays silent, the second reaches the interval and asks.
  Store(id + "logincount", std::to_string(interval - 2));
  Run([this] { signIn.DoAutoLogin(); });
  EXPECT_EQ(prompts(), 0);
  Run([this] { signIn.DoAutoLogin(); });
  EXPECT_EQ(signIn.LoginCount(), interval);
  EXPECT_EQ(prompts(), 1);
  // The prompt comes before the sign-in bonus is asked for.
  EXPECT_EQ(std::vector<std::string>(shell.steps.end() - 2, shell.steps.end()),
            (std::vector<std::string>{"rating", "bonus"}));
  // The next sign-in reaches 2 * interval, again a multiple of the interval, so the stored rating
  // is what has to hold the prompt back.
  Store(id + "logincount", std::to_string(2 * interval - 1));
  Store(id + "hasrated", "True");
  Run([this] { signIn.DoAutoLogin(); });
  EXPECT_TRUE(signIn.HasRated());
  EXPECT_EQ(prompts(), 1);
}

// A second tap on the login screen while it fades out: the account service would refuse it, and that
// refusal must not read as the running sign-in's failure.
TEST_F(SignInTest, AStartWhileASignInRunsLeavesTheLobbyToTheRunningOne) {
  Run([this] {
    // Three starts in one scope, with no step of the device between them, so the later two meet a
    // sign-in still running. A single set of steps below shows that they added nothing.
    signIn.PerformLogin(AccountType::GOOGLEPLAY);
    signIn.PerformLogin(AccountType::GOOGLEPLAY);
    signIn.DoAutoLogin();
  });
  EXPECT_EQ(shell.steps, (std::vector<std::string>{"loading-hidden", "prepare", "complete", "bonus"}));
  EXPECT_EQ(Stored("logintype"), "GOOGLEPLAY");
}

TEST_F(SignInTest, ASignInThePlayerStartsDropsTheDeepLinkIdentityOfThePreviousPlayer) {
  const auto links = [this]() -> BranchIOManager& {
    engine::Runtime::Scope scope(device.runtime());
    return BranchIOManager::Instance();
  };
  // The identity is set only once the link service is ready, so that its later loss comes from the
  // sign-in and not from the service starting up.
  ASSERT_TRUE(app_testing::StepUntil(device, [&] { return links().m_isInitialized(); }));
  {
    engine::Runtime::Scope scope(device.runtime());
    links().setIdentity("previous-player", {});
  }
  ASSERT_TRUE(links().hasIdentity());
  Run([this] { signIn.PerformLogin(AccountType::GOOGLEPLAY); });
  EXPECT_FALSE(links().hasIdentity());
}

TEST_F(SignInTest, AFailedSignInForgetsTheTypeAndOnlyThePlayersOwnShowsAnError) {
  // UNKNOWN is a type that cannot sign in, which gives a failure without having to make the
  // backend refuse.
  Run([this] { signIn.PerformLogin(AccountType::UNKNOWN); });
  EXPECT_EQ(shell.steps, (std::vector<std::string>{"loading-hidden", "login", "login_error"}));
  EXPECT_EQ(Stored("logintype"), "UNKNOWN");
}

TEST_F(SignInTest, MissingGamesAppIsRetriedEachTimeTheAppComesBack) {
  {
    engine::Runtime::Scope scope(device.runtime());
    // This platform always has the games app, so its refusal is handed in as the answer to a sign-in
    // the player started.
    signIn.PerformLogin(AccountType::UNKNOWN);
    signIn.LoginCompleteCallback(ReturnCode::GOOGLE_PLAY_UPDATE_NEEDED);
    ASSERT_EQ(shell.installs.size(), 1U);
    shell.installs[0]();
    EXPECT_EQ(shell.urls, std::vector<std::string>{std::string(AccountManager::GPGS_APP_STORE_LINK)});
    // Leaving the app keeps the wait alive; the return to focus below starts the retry.
    signIn.OnApplicationFocus(false);
  }
  EXPECT_TRUE(signIn.WaitingForGamesApp());
  Run([this] { signIn.OnApplicationFocus(true); });
  EXPECT_FALSE(signIn.WaitingForGamesApp());
  // The retry signed in with Google Play, although the sign-in begun above was UNKNOWN.
  EXPECT_EQ(Stored("logintype"), "GOOGLEPLAY");
}

}  // namespace
