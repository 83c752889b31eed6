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
#include "app/signin/sign_in.h"
#include "app/startup/loading_ui.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/ui_system.h"
#include "engine/window/png_writer.h"
#include "engine/window/sdl_display.h"
#include "match/ui/message_dialog.h"
#include "match/ui/ui_controller.h"
#include "services/account/account_manager.h"
#include "support/stand_in/stand_in_world.h"

namespace {

using Kestrune::Tumbleyard::UI::UIController;

constexpr glm::ivec2 kWindow{540, 960};

// The real first scenes in a real window: the loading screen from the first frame, then the login
// screen once the start-up has reached sign-in. Each is saved as a picture to look at.
class StartScreens : public ::testing::Test {
 protected:
  StartScreens() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto display = engine::window::SdlDisplay::Open({"start", nullptr, kWindow}, error);
    EXPECT_TRUE(display) << error;
    engine::World outside;
    outside.clock = clock;
    outside.display = std::move(display);
    outside.dataFolder = folder;
    if (const char* assets = std::getenv("TUMBLEYARD_ASSETS")) outside.assetsFolder = assets;
    std::filesystem::create_directories(folder);
    world.Attach(outside);
    runtime = std::make_unique<engine::Runtime>(std::move(outside));
    scope = std::make_unique<engine::Runtime::Scope>(*runtime);
    app::RegisterGameTypes(runtime->Types());
  }
  ~StartScreens() override {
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
    return condition();
  }
  void Step() {
    clock->Advance(1.0 / 60);
    runtime->Frame();
  }

  void Shot(const std::string& name) {
    auto shot = engine::ui::UiSystem::Screenshot(*runtime);
    EXPECT_FALSE(shot.Empty());
    const char* out = std::getenv("TUMBLEYARD_APP_SHOTS");
    const auto path = std::filesystem::path(out != nullptr ? out : testing::TempDir()) / (name + ".png");
    EXPECT_TRUE(engine::window::WritePng(shot, path));
    std::cout << "screenshot: " << path.string() << "\n";
  }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("start-screens-" + std::to_string(::getpid()));
  testing_support::StandInWorld world;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::Runtime::Scope> scope;
};

TEST_F(StartScreens, FirstRunGoesFromTheLoadingScreenToTheLoginScreenAndSignsIn) {
  std::string error;
  ASSERT_TRUE(runtime->Local<engine::SceneLibrary>().LoadScene("Start", &error)) << error;
  auto* loading = runtime->FindObjectOfType<app::LoadingUI>(true);
  ASSERT_NE(loading, nullptr);
  ASSERT_TRUE(RunUntil([loading] { return loading->IsShown() && loading->Bar().Bar() > 0.2; }));
  Shot("loading");
  ASSERT_TRUE(RunUntil([] {
    auto* login = UIController::Instance().LoginScreen<app::LoginScreenUI>();
    return login != nullptr && login->IsShown();
  }));
  for (int frame = 0; frame < 40; ++frame) Step();  // the login screen fades in, the loading screen out
  auto* login = UIController::Instance().LoginScreen<app::LoginScreenUI>();
  EXPECT_EQ(login->GuestButtonText(), "Games account");
  EXPECT_EQ(loading->Bar().Bar(), 1.0);
  EXPECT_FALSE(UIController::Instance().MessageDialog()->IsShown());
  Shot("login");

  login->OnClickGuestLogin();
  ASSERT_TRUE(RunUntil([] { return Kestrune::ToolBox::Accounts::AccountManager::IsLoggedIn(); }));
  for (int frame = 0; frame < 40; ++frame) Step();
  EXPECT_FALSE(login->IsShown());
  EXPECT_EQ(app::SignIn::GetLastLoginType(), Kestrune::ToolBox::Accounts::AccountType::GOOGLEPLAY);
}

}  // namespace
