/*
 * Loads a scene from an XML file that places toolkit components by their registered names, then
 * runs it on a manual clock. The fixture writes the file to a temporary assets folder, builds a
 * runtime on that folder and registers the engine and toolkit types, which must happen before the
 * scene is loaded. The test then checks that a timer drives an image and that a loader brings in a
 * second scene.
 */
#include "toolkit/register_types.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/register_types.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/image.h"
#include "toolkit/editor_host.h"

namespace {

// A device whose assets folder holds one scene that places toolkit components by name.
class ToolkitSceneTest : public testing::Test {
 protected:
  ToolkitSceneTest() {
    folder = std::filesystem::temp_directory_path() /
             ("toolkit-scene-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The test's own name is part of the folder, so tests of this fixture don't share files.
    std::filesystem::create_directories(folder / "scenes");
    std::ofstream(folder / "scenes" / "Countdown.xml") << R"(<scene name="Countdown">
  <object name="Bar" id="bar">
    <Image/>
  </object>
  <object name="Clock">
    <CorbelEngine.Timer progressBar="#bar" maxValue="2" reverse="true" startOnAwake="true" changeColor="false"/>
    <SceneLoader delay="1" loadOnStart="true">
      <scene sceneName="After"/>
    </SceneLoader>
  </object>
</scene>
)";
    engine::World world;
    world.clock = clock;
    world.assetsFolder = folder;
    runtime = std::make_unique<engine::Runtime>(std::move(world));
    scope = std::make_unique<engine::Runtime::Scope>(*runtime);
    engine::RegisterEngineTypes(runtime->Types());
    CorbelEngine::RegisterToolkitTypes(runtime->Types());
  }
  ~ToolkitSceneTest() override {
    // The scope refers to the runtime and has to end first; the folder is removed once the runtime
    // that reads it is gone.
    scope.reset();
    runtime.reset();
    std::filesystem::remove_all(folder);
  }
  void Run(double seconds) {
    // Advances in quarter seconds, so 0.5 takes two frames and 0.75 takes three. The small margin
    // keeps a rounding error from adding a frame.
    for (double elapsed = 0; elapsed + 1e-9 < seconds; elapsed += 0.25) {
      clock->Advance(0.25);
      runtime->Frame();
    }
  }

  std::filesystem::path folder;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::Runtime::Scope> scope;
};

TEST_F(ToolkitSceneTest, AScenePlacesToolkitComponentsByTheirNames) {
  auto& library = runtime->Local<engine::SceneLibrary>();
  // Registered in code before Countdown loads, because the loader in that scene asks for it by
  // name.
  library.Register("After", [](engine::Runtime& r) { r.CreateObject("AfterMarker"); });
  std::string error;
  ASSERT_TRUE(library.LoadScene("Countdown", &error)) << error;
  auto* bar = library.FindById("bar")->GetComponent<engine::ui::Image>();
  EXPECT_EQ(bar->Type(), engine::ui::ImageType::Filled);
  Run(0.5);
  // The timer runs backwards over 2 seconds, so after 0.5 the bar holds 1 - 0.5 / 2 = 0.75.
  EXPECT_NEAR(bar->FillAmount(), 0.75f, 1e-4f);
  // Brings the total to 1.25 seconds, past the loader's delay of 1.
  Run(0.75);
  EXPECT_NE(runtime->FindObject("AfterMarker"), nullptr);
}

}  // namespace
