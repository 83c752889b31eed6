// Each developer scene on a real window, after it has done its job for a while, saved as a picture:
// TUMBLEYARD_SCENE_SHOTS names the folder, else the test's own temporary one.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>

#include <gtest/gtest.h>

#include "devscenes/ingame_ui_test_scene.h"
#include "devscenes/staging_ads.h"
#include "devscenes/staging_login.h"
#include "devscenes/staging_photon.h"
#include "engine/ui/ui_system.h"
#include "engine/window/png_writer.h"
#include "engine/window/sdl_display.h"
#include "match/screens/in_game_ui.h"
#include "scene_device.h"

namespace devscenes_testing {
namespace {

using namespace Kestrune::Tumbleyard::Staging;  // NOLINT(google-build-using-namespace): the scenes' own types

constexpr glm::ivec2 kWindow{540, 960};

// The scene's name is used to load it, is handed to the window and names the picture file; use
// runs once, a second after loading.
struct Shot {
  const char* scene;
  std::function<void(SceneDevice&)> use;
};

TEST(DevSceneScreenshot, EveryDeveloperSceneDrawsWhatItDid) {
  // Must come before the first display is opened, since SDL picks its video driver when video
  // starts. The 1 replaces a value already set.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const char* folder = std::getenv("TUMBLEYARD_SCENE_SHOTS");
  const std::filesystem::path out = folder != nullptr ? folder : testing::TempDir();
  const std::vector<Shot> shots = {
      {"StagingLogin", [](SceneDevice& d) { d.Do([&] { d.Find<StagingLogin>().onLoginNative(); }); }},
      {"StagingAds", [](SceneDevice& d) { d.Do([&] { d.Find<StagingAds>().onLoginNative(); }); }},
      {"StagingPhoton",
       [](SceneDevice& d) {
         // Each action has its own Do with frames between them, because signing in and connecting
         // need frames to finish.
         d.Do([&] { d.Find<StagingPhoton>().onLogin(); });
         d.Run(2);
         d.Do([&] { d.Find<StagingPhoton>().onConnect(); });
         d.Run(2);
         d.Do([&] { d.Find<StagingPhoton>().onAddBot(); });
       }},
      {"IngameUITest",
       [](SceneDevice& d) {
         // The lambda returns by value, so seats is a local copy of the list that the later Do
         // calls can share.
         auto seats = d.Do([&] { return d.Find<Kestrune::Tumbleyard::UI::InGameUI>().Players(); });
         d.Do([&] {
           d.Find<IngameUITest>().SetDiceOutcome(6);
           seats[0]->OnClickRollDice();
           seats[2]->OnClickRollDice();
         });
         // Half a second past the longest wait, so the pawns are on offer; clicking one that is
         // not offered sends it back to its base.
         d.Run(IngameUITest::kLongestWait + 0.5);
         d.Do([&] { seats[0]->PawnList()[1]->OnClick(); });
       }},
  };
  for (const Shot& shot : shots) {
    // Each shot gets its own world, display and device, so no sign-in or match carries over to the
    // next scene.
    testing_support::StandInWorld world;
    std::string error;
    std::shared_ptr<engine::Display> display = engine::window::SdlDisplay::Open({shot.scene, nullptr, kWindow}, error);
    // A failed ASSERT ends the test and leaves the remaining scenes without pictures, while a
    // failed write below is noted and the loop goes on.
    ASSERT_TRUE(display) << error;
    SceneDevice device(world, 1, display);
    ASSERT_TRUE(device.Load(shot.scene, error)) << error;
    device.Run(1);
    shot.use(device);
    device.Run(12);
    const engine::gfx::Bitmap picture = device.Do([&] { return engine::ui::UiSystem::Screenshot(device.runtime()); });
    ASSERT_FALSE(picture.Empty()) << shot.scene;
    const auto path = out / (std::string(shot.scene) + ".png");
    EXPECT_TRUE(engine::window::WritePng(picture, path));
    std::cout << "screenshot: " << path.string() << "\n";
  }
}

}  // namespace
}  // namespace devscenes_testing
