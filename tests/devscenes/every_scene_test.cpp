#include <algorithm>
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/console.h"
#include "engine/imgui/immediate_gui.h"
#include "engine/scene/scene_library.h"
#include "scene_device.h"

namespace devscenes_testing {
namespace {

constexpr std::array<const char*, 4> kDeveloperScenes = {"StagingPhoton", "StagingAds", "StagingLogin", "IngameUITest"};

bool IsDeveloperScene(const std::string& name) {
  return std::find(kDeveloperScenes.begin(), kDeveloperScenes.end(), name) != kDeveloperScenes.end();
}

// Every screen of the game is data; a typo in one must fail here, with its file and line, rather than
// when somebody opens it. Each then runs a few frames on the stand-in services, as the game would, after
// the scenes before it.
TEST(EveryScene, LoadsWithoutErrorAndRuns) {
  testing_support::StandInWorld world;
  SceneDevice device(world);
  const auto names = device.Do([&] { return device.runtime().Local<engine::SceneLibrary>().SceneNames(); });
  int loaded = 0;
  for (const std::string& name : names) {
    if (IsDeveloperScene(name)) continue;
    std::string error;
    EXPECT_TRUE(device.Load(name, error)) << error;
    device.Run(0.5);
    ++loaded;
  }
  EXPECT_GT(loaded, 0);
  for (const char* developers : kDeveloperScenes) {
    EXPECT_NE(std::find(names.begin(), names.end(), developers), names.end()) << developers;
  }
}

// A developer scene is opened on its own, as `tumbleyard --scene` does: on a fresh device it must bring
// what its screens need, put no error on the console and show its frame rate.
TEST(EveryScene, EachDeveloperSceneOpensAloneWithoutErrorAndShowsItsFrameRate) {
  testing_support::StandInWorld world;
  for (const char* name : kDeveloperScenes) {
    SceneDevice device(world);
    std::string error;
    EXPECT_TRUE(device.Load(name, error)) << name << ": " << error;
    device.Run(0.5);
    auto& console = device.runtime().Local<engine::Console>();
    for (const engine::ConsoleEntry& entry : device.Do([&] { return console.Entries(engine::ConsoleLevel::Error); }))
      ADD_FAILURE() << name << ": " << entry.text;
    const auto boxes = device.Do([&] { return engine::imgui::ImmediateGui::Of(device.runtime()).Boxes(); });
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                            [](const engine::imgui::GuiBox& box) { return box.text.ends_with(" fps)"); }))
        << name << " shows no frame rate";
  }
}

}  // namespace
}  // namespace devscenes_testing
