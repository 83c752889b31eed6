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

// Every screen of the game and every developer scene is data; a typo in one must fail here, with its
// file and line, rather than when somebody opens it. Each then runs a few frames on the stand-in
// services, as the game would. A developer scene is opened on its own, so it must also bring what
// its screens need, put no error on the console and show its frame rate; the game's own scenes
// expect the ones before them.
TEST(EveryScene, LoadsWithoutErrorAndRuns) {
  testing_support::StandInWorld world;
  SceneDevice device(world);
  auto& console = device.runtime().Local<engine::Console>();
  const auto names = device.Do([&] { return device.runtime().Local<engine::SceneLibrary>().SceneNames(); });
  int loaded = 0;
  for (const std::string& name : names) {
    device.Do([&] { console.Clear(); });
    std::string error;
    EXPECT_TRUE(device.Load(name, error)) << error;
    device.Run(0.5);
    ++loaded;
    if (std::find(kDeveloperScenes.begin(), kDeveloperScenes.end(), name) == kDeveloperScenes.end()) continue;
    for (const engine::ConsoleEntry& entry : device.Do([&] { return console.Entries(engine::ConsoleLevel::Error); }))
      ADD_FAILURE() << name << ": " << entry.text;
    const auto boxes = device.Do([&] { return engine::imgui::ImmediateGui::Of(device.runtime()).Boxes(); });
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                            [](const engine::imgui::GuiBox& box) { return box.text.ends_with(" fps)"); }))
        << name << " shows no frame rate";
  }
  EXPECT_GT(loaded, 0);
  for (const char* developers : kDeveloperScenes) {
    EXPECT_NE(std::find(names.begin(), names.end(), developers), names.end()) << developers;
  }
}

}  // namespace
}  // namespace devscenes_testing
