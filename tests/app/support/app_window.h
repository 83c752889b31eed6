#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/lobby/main_menu_ui.h"
#include "app/register_game_types.h"
#include "app/signin/login_screen_ui.h"
#include "engine/assets/console.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "match/ui/ui_controller.h"
#include "server/backend/backend.h"
#include "server/backend/backend_context.h"
#include "services/account/account_manager.h"
#include "support/offscreen_window.h"
#include "support/stand_in/stand_in_world.h"

namespace app_testing {

// The whole game in a real offscreen window of a phone's shape, on a manual clock, against the
// stand-in services. What it shows can be saved as pictures to look at.
class AppWindow : public ::testing::Test {
 protected:
  static constexpr glm::ivec2 kWindow{540, 960};

  // Without a window the game runs as it would on a device whose screen is off: nothing is drawn.
  explicit AppWindow(bool withWindow = true, glm::ivec2 window = kWindow) : withWindow_(withWindow), window_(window) {
    Launch();
  }
  ~AppWindow() override {
    scope.reset();
    runtime.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // The game closed and started again on the same device: its data folder and the services stay.
  void Relaunch() {
    scope.reset();
    runtime.reset();
    Launch();
  }

  // Frames of 1/60 s until the condition holds. The main scene is read and decoded on a thread of
  // its own, so the bound is kept in real time as well as in frames: a loaded machine must not cut
  // short what the game would have done in time.
  template <class Condition>
  bool RunUntil(Condition condition, std::chrono::seconds bound = std::chrono::minutes(1)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    const std::int64_t frames = bound.count() * 60;
    for (std::int64_t frame = 0; frame < frames || std::chrono::steady_clock::now() < deadline; ++frame) {
      if (condition()) return true;
      Step();
    }
    if (condition()) return true;
    ReportConsoleErrors();
    return false;
  }
  // Frames of 1/60 s until the condition holds, for at most the given game time: for what the game
  // itself paces, such as a whole match, however slowly the machine runs it.
  template <class Condition>
  bool PlayUntil(Condition condition, std::chrono::seconds gameTime) {
    const auto frames = gameTime.count() * 60;
    for (std::int64_t frame = 0; frame < frames; ++frame) {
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

  // From the first scene through the guest sign-in to the lobby.
  void SignInToLobby() {
    std::string error;
    ASSERT_TRUE(runtime->Local<engine::SceneLibrary>().LoadScene("Start", &error)) << error;
    ASSERT_TRUE(RunUntil([this] { return LoginShown(); }));
    Steps(40);
    Click("login.login-guest");
    ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->IsShown(); }));
    Steps(40);
  }
  // The button's own click, as a tap on it raises it.
  void Click(std::string_view id) {
    engine::GameObject* object = runtime->Local<engine::SceneLibrary>().FindById(id);
    ASSERT_NE(object, nullptr) << id;
    auto* button = object->GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr) << id;
    button->OnClick().Invoke(*object);
    Steps(30);
  }

  // A tap on a tab or other toggle of the scene, which turns it on.
  void Choose(std::string_view id) {
    engine::GameObject* object = runtime->Local<engine::SceneLibrary>().FindById(id);
    ASSERT_NE(object, nullptr) << id;
    auto* toggle = object->GetComponent<engine::ui::Toggle>();
    ASSERT_NE(toggle, nullptr) << id;
    toggle->SetIsOn(true);
    Steps(10);
  }
  // The signed-in player's balance of a currency ("CO", "GE") as the stand-in backend stores it.
  std::int64_t Stored(std::string_view currency) {
    std::int64_t balance = 0;
    const std::string id = Kestrune::ToolBox::Accounts::AccountManager::LocalPlayer().Id();
    world.Backend().Serve([&](server::backend::BackendContext& context) {
      balance = context.wallet.Balances(id)[std::string(currency)];
    });
    return balance;
  }

  static app::MainMenuUI* Lobby() {
    return Kestrune::Tumbleyard::UI::UIController::Instance().MainMenu<app::MainMenuUI>();
  }

  void Shot(const std::string& name) {
    auto shot = engine::ui::UiSystem::Screenshot(*runtime);
    EXPECT_FALSE(shot.Empty());
    testing_support::KeepScreenshot(shot, name);
  }

  void Launch() {
    engine::World outside;
    outside.clock = clock;
    if (withWindow_) outside.display = testing_support::OffscreenWindow("app", window_);
    outside.dataFolder = folder;
    if (const char* assets = std::getenv("TUMBLEYARD_ASSETS")) outside.assetsFolder = assets;
    std::filesystem::create_directories(folder);
    world.Attach(outside);
    runtime = std::make_unique<engine::Runtime>(std::move(outside));
    scope = std::make_unique<engine::Runtime::Scope>(*runtime);
    app::RegisterGameTypes(runtime->Types());
  }

  bool withWindow_;
  glm::ivec2 window_;
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("app-window-" + std::to_string(::getpid()));
  testing_support::StandInWorld world;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::Runtime::Scope> scope;
};

}  // namespace app_testing
