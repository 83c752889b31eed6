#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_library.h"
#include "scene_device.h"

namespace devscenes_testing {
namespace {

// Every screen of the game and every developer scene is data; a typo in one must fail here, with its
// file and line, rather than when somebody opens it. Each then runs a few frames on the stand-in
// services, as the game would.
TEST(EveryScene, LoadsWithoutErrorAndRuns) {
  testing_support::StandInWorld world;
  SceneDevice device(world);
  const auto names = device.Do([&] { return device.runtime().Local<engine::SceneLibrary>().SceneNames(); });
  int loaded = 0;
  for (const std::string& name : names) {
    std::string error;
    EXPECT_TRUE(device.Load(name, error)) << error;
    device.Run(0.5);
    ++loaded;
  }
  EXPECT_GT(loaded, 0);
  for (const char* developers : {"StagingPhoton", "StagingAds", "StagingLogin", "IngameUITest"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), developers), names.end()) << developers;
  }
}

}  // namespace
}  // namespace devscenes_testing
