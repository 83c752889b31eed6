#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/register_game_types.h"
#include "app/signin/login_screen_ui.h"
#include "engine/assets/console.h"
#include "engine/ui/ui_system.h"
#include "support/offscreen_window.h"
#include "support/stand_in/stand_in_world.h"

namespace app_testing {

// The whole game in a real offscreen window of a phone's shape, on a manual clock, against the
// stand-in services. What it shows can be saved as pictures to look at.
class AppWindow : public ::testing::Test {
 protected:
  static constexpr glm::ivec2 kWindow{540, 960};

  AppWindow() {
    engine::World outside;
    outside.clock = clock;
    outside.display = testing_support::OffscreenWindow("app", kWindow);
    outside.dataFolder = folder;
    if (const char* assets = std::getenv("TUMBLEYARD_ASSETS")) outside.assetsFolder = assets;
    std::filesystem::create_directories(folder);
    world.Attach(outside);
    runtime = std::make_unique<engine::Runtime>(std::move(outside));
    scope = std::make_unique<engine::Runtime::Scope>(*runtime);
    app::RegisterGameTypes(runtime->Types());
  }
  ~AppWindow() override {
    scope.reset();
    runtime.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Frames of 1/60 s until the condition holds. The main scene is read and decoded on a thread of
  // its own, so the bound is a real minute rather than a number of frames.
  template <class Condition>
  bool RunUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline) {
      if (condition()) return true;
      Step();
    }
    if (condition()) return true;
    ReportConsoleErrors();
    return false;
  }
  // What went wrong on the way, for a wait that ran out.
  void ReportConsoleErrors() const {
    for (const auto& entry : runtime->Local<engine::Console>().Entries(engine::ConsoleLevel::Error)) {
      std::cerr << "console: " << entry.text << "\n";
    }
  }
  // Read off the scene rather than the screen registry: asking the registry before the main scene is
  // up would make it, empty, for good.
  bool LoginShown() const {
    auto* login = runtime->FindObjectOfType<app::LoginScreenUI>();
    return login != nullptr && login->IsShown();
  }
  void Step() {
    clock->Advance(1.0 / 60);
    runtime->Frame();
  }
  void Steps(int frames) {
    for (int frame = 0; frame < frames; ++frame) Step();
  }

  void Shot(const std::string& name) {
    auto shot = engine::ui::UiSystem::Screenshot(*runtime);
    EXPECT_FALSE(shot.Empty());
    testing_support::KeepScreenshot(shot, name);
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("app-window-" + std::to_string(::getpid()));
  testing_support::StandInWorld world;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::Runtime::Scope> scope;
};

}  // namespace app_testing
