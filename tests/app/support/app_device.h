#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "app/register_game_types.h"
#include "engine/assets/console.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "support/stand_in/stand_in_world.h"

namespace app_testing {

// One phone running the whole game without a screen, on a clock of its own, against stand-in services
// that other phones of the same test share. Everything it is asked to do runs on its own runtime.
class AppDevice {
 public:
  AppDevice(testing_support::StandInWorld& world, std::string name)
      : folder_(std::filesystem::temp_directory_path() / ("app-device-" + name + "-" + std::to_string(::getpid()))) {
    engine::World outside;
    outside.clock = clock_;
    outside.dataFolder = folder_;
    if (const char* assets = std::getenv("TUMBLEYARD_ASSETS")) outside.assetsFolder = assets;
    std::filesystem::create_directories(folder_);
    world.Attach(outside);
    runtime_ = std::make_unique<engine::Runtime>(std::move(outside));
    engine::Runtime::Scope scope(*runtime_);
    app::RegisterGameTypes(runtime_->Types());
  }
  ~AppDevice() {
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  AppDevice(const AppDevice&) = delete;
  AppDevice& operator=(const AppDevice&) = delete;

  engine::Runtime& Runtime() { return *runtime_; }

  // Runs the action as this device, and hands back what it returns.
  template <class F>
  auto Do(F action) {
    engine::Runtime::Scope scope(*runtime_);
    return action();
  }
  void Step(double seconds = 1.0 / 60) {
    engine::Runtime::Scope scope(*runtime_);
    clock_->Advance(seconds);
    runtime_->Frame();
  }
  double Seconds() const { return clock_->Seconds(); }

  bool LoadStart() {
    return Do([this] {
      std::string error;
      const bool loaded = runtime_->Local<engine::SceneLibrary>().LoadScene("Start", &error);
      if (!loaded) std::cerr << error << "\n";
      return loaded;
    });
  }
  engine::GameObject* Find(std::string_view id) {
    return Do([&] { return runtime_->Local<engine::SceneLibrary>().FindById(id); });
  }
  // The button's own click, as a tap on it raises it.
  bool Click(std::string_view id) {
    return Do([&] {
      engine::GameObject* object = runtime_->Local<engine::SceneLibrary>().FindById(id);
      auto* button = object != nullptr ? object->GetComponent<engine::ui::Button>() : nullptr;
      if (button == nullptr) return false;
      button->OnClick().Invoke(*object);
      return true;
    });
  }
  bool Type(std::string_view id, std::string_view text) {
    return Do([&] {
      engine::GameObject* object = runtime_->Local<engine::SceneLibrary>().FindById(id);
      auto* field = object != nullptr ? object->GetComponent<engine::ui::TextField>() : nullptr;
      if (field == nullptr) return false;
      field->SetText(text);
      return true;
    });
  }
  void ReportConsoleErrors() {
    Do([this] {
      for (const auto& entry : runtime_->Local<engine::Console>().Entries(engine::ConsoleLevel::Error)) {
        std::cerr << "console: " << entry.text << "\n";
      }
    });
  }

 private:
  std::filesystem::path folder_;
  std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Runtime> runtime_;
};

// Frames for every device in turn until the condition holds. The bound is kept in game time and in
// real time both: scenes are read on threads of their own, and a loaded machine must not cut short
// what the game itself would have done in time.
template <class Condition>
bool RunTogetherUntil(std::initializer_list<AppDevice*> devices, Condition condition,
                      std::chrono::seconds bound = std::chrono::minutes(1)) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  const std::int64_t frames = bound.count() * 60;
  for (std::int64_t frame = 0; frame < frames || std::chrono::steady_clock::now() < deadline; ++frame) {
    if (condition()) return true;
    for (AppDevice* device : devices) device->Step();
  }
  if (condition()) return true;
  for (AppDevice* device : devices) device->ReportConsoleErrors();
  return false;
}

}  // namespace app_testing
