/*
 * Provides the device that screen tests run on: a runtime with a manual clock, a temporary data
 * folder and a shell that records what the screens ask of it. The constructor prepares the folder,
 * makes the runtime current, registers the component types and installs the shell; the destructor
 * undoes this in reverse. Tests move time on with Step and Run, build scenes with Build, and read
 * results from the shell, the analytics file or the console.
 */
#include "match/support/screen_device.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "engine/register_types.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/canvas.h"
#include "match/ui/register_screen_types.h"
#include "platform/analytics/analytics_file.h"
#include "platform/analytics/design_events.h"
#include "toolkit/register_types.h"

namespace match_testing {

using Kestrune::Tumbleyard::UI::GameShell;

// Scans in the order of adding, so the first picture wins if an address was added twice. An
// unknown address gives null.
engine::SpriteRef RecordingShell::GetFromImageCache(std::string_view url) {
  for (const auto& [address, sprite] : images) {
    if (address == url) return sprite;
  }
  return nullptr;
}

ScreenTest::ScreenTest(std::shared_ptr<engine::HttpTransport> http, std::shared_ptr<engine::Display> display) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Process id, suite and test name keep tests that run side by side out of each other's folders.
  // Whatever an earlier process with the same id left there is removed first.
  folder_ = std::filesystem::temp_directory_path() /
            ("tumbleyard-screens-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  engine::World world;
  // The clock is shared with the runtime, so advancing it in Step is what the next frame sees.
  world.clock = clock_;
  world.dataFolder = folder_;
  world.http = std::move(http);
  world.display = std::move(display);
  if (const char* assets = std::getenv("TUMBLEYARD_ASSETS")) world.assetsFolder = assets;
  runtime_ = std::make_unique<engine::Runtime>(std::move(world));
  scope_ = std::make_unique<engine::Runtime::Scope>(*runtime_);
  engine::RegisterEngineTypes(runtime_->Types());
  CorbelEngine::RegisterToolkitTypes(runtime_->Types());
  Kestrune::Tumbleyard::UI::RegisterScreenTypes(runtime_->Types());
  runtime_->Local<platform::analytics::DesignEvents>().Initialize();
  GameShell::Install(*runtime_, shell);
}

ScreenTest::~ScreenTest() {
  // The order matters: uninstalling needs the runtime, the scope was made from the runtime and has
  // to end before it, and the folder goes last, when nothing of the runtime is left to write
  // there.
  GameShell::Uninstall(*runtime_, shell);
  scope_.reset();
  runtime_.reset();
  std::filesystem::remove_all(folder_);
}

void ScreenTest::Step(double seconds) {
  clock_->Advance(seconds);
  runtime_->Frame();
}

void ScreenTest::Run(double seconds) {
  // A total that is no whole number of frames is rounded up: 0.04 s takes three frames. The small
  // margin keeps the rounding error of the summed steps from adding one more.
  for (double elapsed = 0; elapsed + 1e-9 < seconds; elapsed += 1.0 / 60.0) Step();
}

engine::GameObject& ScreenTest::MakeCanvas() {
  engine::GameObject& object = runtime_->CreateObject("canvas");
  object.Rect().SetAnchors({0, 0}, {1, 1});
  object.Rect().SetSizeDelta({0, 0});
  object.AddComponent<engine::ui::Canvas>();
  return object;
}

engine::GameObject& ScreenTest::Build(std::string_view templateName, engine::GameObject& parent,
                                      const engine::TemplateArguments& arguments) {
  std::string error;
  engine::GameObject* built =
      runtime_->Local<engine::SceneLibrary>().Instantiate(templateName, &parent, arguments, &error);
  if (built == nullptr) {
    // Records the failure without ending the test. The parent is returned because the caller
    // expects a reference to a live object.
    ADD_FAILURE() << error;
    return parent;
  }
  return *built;
}

std::vector<nlohmann::json> ScreenTest::Analytics() const {
  std::vector<nlohmann::json> records;
  // A file that does not exist yet reads as no lines and gives an empty list. A line that is not
  // valid JSON makes parse throw, which fails the test.
  std::ifstream in(folder_ / platform::analytics::AnalyticsFile::kFileName);
  for (std::string line; std::getline(in, line);) {
    auto record = nlohmann::json::parse(line);
    if (record.value("kind", "") != "start") records.push_back(std::move(record));
  }
  return records;
}

std::vector<std::string> ScreenTest::ConsoleTexts(engine::ConsoleLevel level) const {
  std::vector<std::string> texts;
  for (const auto& entry : runtime_->Local<engine::Console>().Entries(level)) texts.push_back(entry.text);
  return texts;
}

}  // namespace match_testing
