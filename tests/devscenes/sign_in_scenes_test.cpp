// The sign-in and rewarded-video scenes on the stand-in services.
#include <filesystem>

#include <gtest/gtest.h>

#include "devscenes/staging_ads.h"
#include "devscenes/staging_login.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "scene_device.h"
#include "services/account/account_manager.h"
#include "services/ads/ad_manager.h"

namespace devscenes_testing {
namespace {

using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Ads::AdManager;
using Kestrune::ToolBox::Ads::AdType;
using Kestrune::Tumbleyard::Staging::StagingAds;
using Kestrune::Tumbleyard::Staging::StagingLogin;

class SignInScenesTest : public ::testing::Test {
 protected:
  // Loads a scene and waits for its "Ready!" status. A failed ASSERT leaves only this helper, not
  // the test that called it.
  void Open(const char* scene) {
    std::string error;
    ASSERT_TRUE(device.Load(scene, error)) << error;
    ASSERT_TRUE(device.RunUntil([&] { return device.Text("status") == "Ready!"; }));
  }
  // The id must belong to an object that carries a Button.
  bool Interactable(const char* id) {
    return device.Do([&] {
      engine::GameObject* object = device.runtime().Local<engine::SceneLibrary>().FindById(id);
      return object->GetComponent<engine::ui::Button>()->Interactable();
    });
  }
  bool SignedIn() {
    // rfind with position 0 can match only at the start, so this is a prefix test. Any other
    // status ends the wait, "ERROR" included: true means the attempt is over, not that it
    // succeeded.
    return device.RunUntil([&] { return device.Text("status").rfind("Logging in", 0) != 0; });
  }
  std::string CoinsText() {
    // Reads the balance at the moment of the call, so a later call follows coins credited in
    // between.
    return device.Do([] { return std::to_string(AccountManager::LocalPlayer().Coins()) + " Coins"; });
  }

  testing_support::StandInWorld world;
  SceneDevice device{world};
};

TEST_F(SignInScenesTest, LoginShowsThePlayerTheBackendKnowsAndLogsTheFriends) {
  Open("StagingLogin");
  EXPECT_EQ(device.Text("native-login"), "Google Play");
  device.Do([&] { device.Find<StagingLogin>().onLoginNative(); });
  ASSERT_TRUE(SignedIn());
  device.Do([&] {
    EXPECT_EQ(device.Text("nickname"), AccountManager::LocalPlayer().Nickname());
    EXPECT_EQ(device.Text("player-id"), AccountManager::LocalPlayer().Id());
  });
  EXPECT_EQ(device.Text("status"), CoinsText());
  // The friends' answer may come after the status has changed, so the log is polled for up to 10
  // s.
  EXPECT_TRUE(device.RunUntil([&] { return device.CountLines("FRIENDS: OK: 0/0 => ") == 1; }, 10));
  EXPECT_TRUE(device.RunUntil(
      [&] {
        engine::GameObject* picture = device.runtime().Local<engine::SceneLibrary>().FindById("player-picture");
        return picture->GetComponent<engine::ui::Image>()->ActiveSprite() != nullptr;
      },
      10))
      << "the avatar is downloaded into the picture";
}

TEST_F(SignInScenesTest, AdsCreditAWatchedVideoAndAFailedSignInTakesTheVideoAway) {
  Open("StagingAds");
  EXPECT_FALSE(Interactable("watch-ad")) << "no video before a sign-in";
  device.Do([&] { device.Find<StagingAds>().onLoginNative(); });
  ASSERT_TRUE(SignedIn());
  // Kept so that the wait after the video can tell when the status has changed.
  const std::string before = device.Text("status");
  EXPECT_EQ(before, CoinsText());
  EXPECT_TRUE(Interactable("watch-ad"));

  // The button can be pressed once signed in, but the video is loaded separately, so the test
  // waits for it before watching.
  ASSERT_TRUE(device.RunUntil([] { return AdManager::isAvailable(AdType::REWARDED); }, 60));
  device.Do([&] { device.Find<StagingAds>().onWatchAd(); });
  ASSERT_TRUE(device.RunUntil([&] { return device.Text("status") != before; }, 120))
      << "the coins are read again once the video has paid";
  EXPECT_EQ(device.Text("status"), CoinsText());
  // Exactly one line: a video must not pay twice.
  EXPECT_EQ(device.CountLines("Reward given =>"), 1);

  // With this file gone from the device's data folder the next sign-in fails, which must also
  // switch off the button that the first sign-in enabled.
  std::filesystem::remove(device.device.dataFolder() / "games-server-code");
  device.Do([&] { device.Find<StagingAds>().onLoginNative(); });
  ASSERT_TRUE(SignedIn());
  EXPECT_EQ(device.Text("status"), "ERROR");
  EXPECT_FALSE(Interactable("watch-ad"));
}

}  // namespace
}  // namespace devscenes_testing
