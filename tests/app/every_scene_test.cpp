#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/register_game_types.h"
#include "engine/scene/scene_library.h"
#include "support/test_device.h"

namespace {

// Every screen of the game is data; a typo in one must fail here, with its file and line, rather
// than when a player opens it.
TEST(EveryScene, LoadsWithoutError) {
  testing_support::TestDevice device;
  engine::Runtime& runtime = device.runtime();
  engine::Runtime::Scope scope(runtime);
  app::RegisterGameTypes(runtime.Types());
  const auto folder = runtime.GetWorld().assetsFolder / "scenes";
  int loaded = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".xml") continue;
    std::string error;
    const std::string name = entry.path().stem().string();
    EXPECT_TRUE(runtime.Local<engine::SceneLibrary>().LoadScene(name, &error)) << error;
    device.Step();
    ++loaded;
  }
  EXPECT_GT(loaded, 0);
}

}  // namespace
