/*
 * Writes a small assets folder with a figure, a sound and two scenes, then checks that loading a
 * scene fills the figure and clip fields of its components. The same scene is loaded at once and
 * in the background, and both ways must pass the same checks. Time comes from a manual clock that
 * Step moves on before each frame. A separate test covers how a figure field is written back as
 * text.
 */
#include "engine/assets/asset_fields.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/audio_encode.h"
#include "engine/audio_source/audio_source.h"
#include "engine/core/clock.h"
#include "engine/figure/figure.h"
#include "engine/register_types.h"
#include "engine/scene/scene_library.h"

namespace {

// Scenes that name a figure and a sound, read at once and in the background.
class AssetFieldsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run side by side out of each other's
    // folders; leftovers under the same name are cleared first.
    root = std::filesystem::temp_directory_path() / ("asset-fields-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    Write("figures/dot.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-5 -5 10 10"><circle id="dot" r="4"/></svg>)");
    Write("figures/dot.json",
          R"({"svg": "dot.svg", "bones": [{"name": "root"}], "parts": [{"name": "dot", "bone": "root"}],
                                  "animations": {"pulse": {"duration": 1}}})");
    engine::PcmData tone;
    tone.samples.assign(441, 0.25f);
    Write("sounds/tick.wav", engine::audio::EncodeWav(tone));
    Write("scenes/Fields.xml", R"(<scene name="Fields">
  <object name="Die">
    <Figure data="figures/dot" startingAnimation="pulse"/>
    <AudioSource clip="sounds/tick" playOnAwake="false"/>
  </object>
</scene>)");
    // Names a figure that is never written. The Figure element stands on the third line of the
    // text, which is the line the error must report.
    Write("scenes/Missing.xml", R"(<scene name="Missing">
  <object name="Die">
    <Figure data="figures/gone"/>
  </object>
</scene>)");
    engine::World world;
    // The clock is shared, so Step can still move it after the world has been handed to the
    // runtime.
    world.clock = clock;
    world.assetsFolder = root;
    runtime = std::make_unique<engine::Runtime>(std::move(world));
    // The scenes name Figure and AudioSource, so these types must be known before a scene is
    // loaded.
    engine::RegisterEngineTypes(runtime->Types());
  }
  void TearDown() override {
    // The runtime goes before the folder, so that nothing is still using the files when they are
    // deleted.
    runtime.reset();
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& name, std::string_view bytes) {
    auto file = root / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  void Step() {
    clock->Advance(1.0 / 60.0);
    runtime->Frame();
  }
  engine::SceneLibrary& Library() { return runtime->Local<engine::SceneLibrary>(); }
  void ExpectTheDie() {
    engine::GameObject* die = runtime->FindObject("Die");
    // The ASSERTs in this helper guard the pointers that the lines after them follow.
    ASSERT_NE(die, nullptr);
    auto* figure = die->GetComponent<engine::figure::Figure>();
    ASSERT_TRUE(figure->Data());
    EXPECT_EQ(figure->Data()->Name(), "figures/dot");
    EXPECT_TRUE(figure->IsValid());
    // The scene's startingAnimation must have taken effect as well, not just the figure's data.
    EXPECT_NE(figure->State().Current(0), nullptr);
    auto* source = die->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source->Clip());
    EXPECT_EQ(source->Clip()->name, "sounds/tick");
  }

  std::filesystem::path root;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(AssetFieldsTest, ASceneSetsAFiguresDataAndASourcesClip) {
  std::string error;
  ASSERT_TRUE(Library().LoadScene("Fields", &error)) << error;
  ExpectTheDie();
  EXPECT_FALSE(Library().LoadScene("Missing", &error));
  EXPECT_NE(error.find("Missing.xml:3"), std::string::npos) << error;
  EXPECT_NE(error.find("no resource is named 'figures/gone'"), std::string::npos) << error;
}

TEST_F(AssetFieldsTest, ABackgroundLoadPreparesTheFigureToo) {
  auto load = Library().LoadSceneAsync("Fields");
  // The manual clock does not wait for the reading thread, so the loop sleeps a real millisecond
  // per frame. The cap of 2000 frames leaves the thread at least two seconds, and a load that
  // never finishes fails the test instead of hanging it.
  for (int frame = 0; frame < 2000 && !load->IsDone(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // real time for the reading thread
    Step();
  }
  ASSERT_TRUE(load->Succeeded()) << load->Error();
  ExpectTheDie();
  // Read once: the scene's figure is the one the background thread put in the cache.
  auto* figure = runtime->FindObject("Die")->GetComponent<engine::figure::Figure>();
  EXPECT_EQ(runtime->Local<engine::Resources>().Figure("figures/dot"), figure->Data());
}

TEST(AssetFieldCodec, FormatsWhatItNames) {
  using Codec = engine::FieldCodec<std::shared_ptr<const engine::figure::FigureData>>;
  EXPECT_EQ(Codec::kind, "figure");
  EXPECT_EQ(Codec::Format(nullptr), "none");
  // Parsed without a document, since Format needs only the name, which is the last argument.
  auto parsed = engine::figure::FigureData::Parse(R"({"bones": [{"name": "a"}]})", nullptr, "figures/a");
  EXPECT_EQ(Codec::Format(parsed.figure), "figures/a");
}

}  // namespace
