#include "app/startup/startup_pipeline.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/stand_in/online_device.h"
#include "support/stand_in/stand_in_world.h"
#include "support/test_device.h"

namespace {

// Records what the start-up shows and holds its delayed actions until the test runs them.
class RecordingShell : public app::StartupShell {
 public:
  bool HasStoredLoginType() override { return storedLogin; }
  bool LoadStoredSettings() override {
    ++settingsLoads;
    return settingsStored;
  }
  int ThemeID() override { return theme; }
  bool SoundsOn() override { return sounds; }
  void SetBackgrounds(int themeId) override { backgrounds.push_back(themeId); }
  // Answers before returning, so the pipeline carries on inside the same call and a language
  // failure has its dialog recorded by the time Start() returns.
  void DownloadSettingsLanguage(std::function<void(bool)> done) override {
    ++languageDownloads;
    done(languageOk);
  }
  void SetLoadingProgress(double value) override { progress.push_back(value); }
  void SetLoadingTarget(double value) override { targets.push_back(value); }
  void SetLoadingLabel(std::string_view key) override { label = key; }
  void StartLobbyMusic() override { ++musicStarts; }
  void ShowDialog(app::StartupDialog dialog) override { dialogs.push_back(std::move(dialog)); }
  void After(double seconds, std::function<void()> action) override {
    delays.push_back(seconds);
    delayed.push_back(std::move(action));
  }
  std::string RunningVersion() override { return version; }
  void OpenStorePage() override { ++storeOpens; }
  void Quit() override { ++quits; }
  void DoAutoLogin() override { ++autoLogins; }

  // Takes the whole list out before running it, because an action may call After() again and grow
  // the vector being walked. Whatever is queued meanwhile waits for the next RunDelayed().
  void RunDelayed() {
    auto actions = std::exchange(delayed, {});
    for (auto& action : actions) action();
  }

  // The defaults give a first run: no stored sign-in or settings, and theme 0, for which no
  // background is set.
  bool storedLogin = false;
  bool settingsStored = false;
  int theme = 0;
  bool sounds = true;
  bool languageOk = true;
  std::string version = "0.1.0";
  int settingsLoads = 0, languageDownloads = 0, musicStarts = 0, storeOpens = 0, quits = 0, autoLogins = 0;
  std::vector<int> backgrounds;
  std::vector<double> progress, targets, delays;
  std::string label;
  std::vector<app::StartupDialog> dialogs;
  std::vector<std::function<void()>> delayed;
};

class OnlineStartupTest : public testing::Test {
 protected:
  void StartAndSettle() {
    {
      engine::Runtime::Scope scope(device.runtime());
      pipeline.Start();
    }
    // Ends at the first sign-in or dialog, or after 600 frames without failing, so each test must
    // check for itself which of these happened.
    for (int frame = 0; frame < 600 && shell.autoLogins == 0 && shell.dialogs.empty(); ++frame) device.Step();
  }

  // Order matters: the device is built on the world and the pipeline on the shell, and members are
  // destroyed in reverse.
  testing_support::StandInWorld world;
  testing_support::OnlineDevice device{world};
  RecordingShell shell;
  app::StartupPipeline pipeline{shell};
};

TEST_F(OnlineStartupTest, FirstRunAimsTheBarAtFullAndHandsOverToSignIn) {
  StartAndSettle();
  EXPECT_EQ(pipeline.SettingsShare(), 0.5);
  EXPECT_EQ(shell.autoLogins, 1);
  EXPECT_TRUE(shell.dialogs.empty());
  EXPECT_EQ(shell.label, "loading_config");
  EXPECT_EQ(shell.musicStarts, 1);
  // front() and back() on an empty vector are undefined, hence an assertion that stops the test.
  ASSERT_FALSE(shell.targets.empty());
  EXPECT_EQ(shell.targets.front(), 0.5);
  EXPECT_EQ(shell.targets.back(), 1.0);
  for (double target : shell.targets) EXPECT_GE(target, 0.5);
  EXPECT_TRUE(shell.backgrounds.empty());
}

TEST_F(OnlineStartupTest, StoredSignInAndThemeSplitTheBarAndSetBackgrounds) {
  shell.storedLogin = true;
  shell.settingsStored = true;
  shell.theme = 3;
  shell.sounds = false;
  StartAndSettle();
  EXPECT_EQ(pipeline.SettingsShare(), 0.33);
  EXPECT_EQ(shell.backgrounds, std::vector<int>{3});
  EXPECT_EQ(shell.musicStarts, 0);
  // Two shares of 0.33, where the first run's two shares of 0.5 came to 1.0.
  EXPECT_DOUBLE_EQ(shell.targets.back(), 0.66);
  EXPECT_EQ(shell.autoLogins, 1);
}

TEST_F(OnlineStartupTest, OutdatedClientIsSentToTheStore) {
  // Below the default 0.1.0, with which the first-run test gets through to sign-in.
  shell.version = "0.0.9";
  StartAndSettle();
  EXPECT_EQ(shell.autoLogins, 0);
  ASSERT_EQ(shell.dialogs.size(), 1U);
  EXPECT_EQ(shell.dialogs[0].messageKey, "err_app_old_version");
  // Without a green label the dialog is answered through red, which both opens the store page and
  // quits.
  EXPECT_TRUE(shell.dialogs[0].greenKey.empty());
  shell.dialogs[0].red();
  EXPECT_EQ(shell.storeOpens, 1);
  EXPECT_EQ(shell.quits, 1);
}

// A device without a network: every download fails at once.
TEST(OfflineStartup, EachRetryRunsTheFailedStepOnceMoreASecondLater) {
  testing_support::TestDevice device;
  engine::Runtime::Scope scope(device.runtime());
  RecordingShell shell;
  shell.languageOk = false;
  app::StartupPipeline pipeline{shell};
  pipeline.Start();
  ASSERT_EQ(shell.dialogs.size(), 1U);
  EXPECT_EQ(shell.dialogs[0].titleKey, "CONNECTION_ERROR");
  shell.dialogs[0].green();
  // The press resets the bar at once but only queues the step, so the download count is still 1
  // until RunDelayed().
  EXPECT_EQ(shell.progress, std::vector<double>{0});
  EXPECT_EQ(shell.delays, std::vector<double>{1.0});
  EXPECT_EQ(shell.languageDownloads, 1);

  // Lets the second attempt pass the language step, so the next dialog comes from the
  // configuration step.
  shell.languageOk = true;
  shell.RunDelayed();
  EXPECT_EQ(shell.settingsLoads, 2);  // a retry reads the stored settings again
  EXPECT_EQ(shell.languageDownloads, 2);
  // The configuration failure arrives through the device's frames, unlike the shell's immediate
  // language answer.
  device.Run(0.5);
  ASSERT_EQ(shell.dialogs.size(), 2U);
  EXPECT_EQ(shell.dialogs[1].messageKey, "err_generic");

  shell.dialogs[1].green();
  // The bar goes back to the settings share, 0.5 without a stored sign-in, since that step is
  // already done.
  EXPECT_EQ(shell.targets.back(), 0.5);
  shell.RunDelayed();
  device.Run(0.5);
  EXPECT_EQ(shell.dialogs.size(), 3U);
  EXPECT_EQ(shell.settingsLoads, 2);  // the configuration retry does not repeat the settings step
  shell.dialogs[2].red();
  EXPECT_EQ(shell.quits, 1);
  EXPECT_EQ(shell.autoLogins, 0);
}

}  // namespace
