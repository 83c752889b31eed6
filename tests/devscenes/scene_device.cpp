/*
 * Sets up a test device with the game's and the developers' component types, then lets tests load
 * scenes, step frames until a condition holds, and read labels and log lines. Types are registered
 * in the constructor, ahead of any Load. Log lines go from the logger through a sink into a list
 * that the sink and the device share.
 */
#include "scene_device.h"

#include "app/register_game_types.h"
#include "devscenes/register_developer_types.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/label.h"
#include "toolbox/logging/log.h"

namespace devscenes_testing {

namespace logger = Kestrune::ToolBox::Common::Utilities::Logger;
using logger::Log;

namespace {

// Every line of the log, kept in full: the console keeps only the latest.
class KeepingSink : public logger::ILoggerSink {
 public:
  // Sharing the list keeps it alive for as long as the logger holds the sink, even past the end of
  // the SceneDevice.
  explicit KeepingSink(std::shared_ptr<std::vector<std::string>> lines) : lines_(std::move(lines)) {}
  const std::string& Name() const override { return name_; }
  void Push(const logger::LogList& list) override {
    for (const auto& [level, text] : list) lines_->push_back(text);
  }

 private:
  std::string name_ = "test";
  std::shared_ptr<std::vector<std::string>> lines_;
};

}  // namespace

SceneDevice::SceneDevice(testing_support::StandInWorld& world, std::uint64_t seed,
                         std::shared_ptr<engine::Display> display)
    : device(world, seed, std::move(display)) {
  Do([this] {
    app::RegisterGameTypes(runtime().Types());
    Kestrune::Tumbleyard::Staging::RegisterDeveloperTypes(runtime().Types());
    Log::initialize();
    Log::addSink("test", std::make_shared<KeepingSink>(lines_));
  });
}

bool SceneDevice::Load(std::string_view scene, std::string& error) {
  return Do([&] { return runtime().Local<engine::SceneLibrary>().LoadScene(scene, &error); });
}

bool SceneDevice::RunUntil(const std::function<bool()>& done, double maxSeconds) {
  // The check comes before the step, so a condition that already holds costs no frame. The default
  // 30 s allows about 1800 frames.
  for (double elapsed = 0; elapsed < maxSeconds; elapsed += 1.0 / 60.0) {
    if (Do(done)) return true;
    device.Step();
  }
  // Covers the last frame stepped, which the loop has not checked yet.
  return Do(done);
}

std::string SceneDevice::Text(std::string_view id) {
  return Do([&]() -> std::string {
    engine::GameObject* object = runtime().Local<engine::SceneLibrary>().FindById(id);
    auto* label = object != nullptr ? object->GetComponentInChildren<engine::ui::Label>() : nullptr;
    // A missing object or label gives a text naming the id, so a failed comparison shows which one
    // was absent.
    return label != nullptr ? label->Text() : std::string("<no label " + std::string(id) + ">");
  });
}

int SceneDevice::CountLines(std::string_view text) {
  return Do([&] {
    // Lines still waiting in the logger must reach the sink before the count.
    Log::Flush();
    int count = 0;
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    for (const std::string& line : *lines_) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  });
}

}  // namespace devscenes_testing
