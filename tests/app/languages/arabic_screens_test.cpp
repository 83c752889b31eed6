#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/register_game_types.h"
#include "app/settings/game_settings.h"
#include "app/signin/login_screen_ui.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/ui_system.h"
#include "platform/text/arabic_shaper.h"
#include "support/offscreen_window.h"
#include "support/stand_in/stand_in_world.h"
#include "toolkit/localization/vox_localization.h"

namespace {

using CorbelEngine::Localization::Language;
using CorbelEngine::Localization::VoxLocalization;

// A device whose stored settings chose Arabic starts in Arabic: the login screen is shot to look at.
class ArabicScreens : public ::testing::Test {
 protected:
  ArabicScreens() {
    std::filesystem::create_directories(folder);
    StoreArabicSettings();
    runtime = std::make_unique<engine::Runtime>(Outside(testing_support::OffscreenWindow("arabic", {540, 960})));
    scope = std::make_unique<engine::Runtime::Scope>(*runtime);
    app::RegisterGameTypes(runtime->Types());
  }
  ~ArabicScreens() override {
    scope.reset();
    runtime.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  engine::World Outside(std::unique_ptr<engine::Display> display = nullptr) {
    engine::World outside;
    outside.display = std::move(display);
    outside.clock = clock;
    outside.dataFolder = folder;
    if (const char* assets = std::getenv("TUMBLEYARD_ASSETS")) outside.assetsFolder = assets;
    world.Attach(outside);
    return outside;
  }

  // As an earlier run of the settings screen leaves them.
  void StoreArabicSettings() {
    engine::Runtime earlier(Outside());
    engine::Runtime::Scope earlierScope(earlier);
    app::GameSettings settings;
    settings.SettingsData().SetLanguageCode("ar-SA");
    settings.SettingsData().SetLanguageDataURL("https://content.tumbleyard.test/locale/ar-SA.lang");
    settings.SaveSettings();
  }

  // The main scene is read on a thread of its own, so the bound is a real minute.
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

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("arabic-screens-" + std::to_string(::getpid()));
  testing_support::StandInWorld world;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::Runtime::Scope> scope;
};

TEST_F(ArabicScreens, StoredArabicShowsTheLoginScreenInArabic) {
  std::string error;
  ASSERT_TRUE(runtime->Local<engine::SceneLibrary>().LoadScene("Start", &error)) << error;
  // Looked for in the scene: asking the screen registry before the main scene is up would make one.
  app::LoginScreenUI* login = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    login = runtime->FindObjectOfType<app::LoginScreenUI>(true);
    return login != nullptr && login->IsShown();
  }));
  for (int frame = 0; frame < 40; ++frame) Step();  // the login screen fades in
  EXPECT_EQ(VoxLocalization::CurrentLanguage(), Language::Arabic);
  EXPECT_EQ(login->GuestButtonText(), platform::text::ShapeArabic("حساب الألعاب"));
  EXPECT_TRUE(runtime->RightToLeft()) << "an Arabic reader gets the screens mirrored";
  testing_support::KeepScreenshot(engine::ui::UiSystem::Screenshot(*runtime), "login-ar");
  if (VoxLocalization::ChangeLanguage(Language::English)) {
    EXPECT_FALSE(runtime->RightToLeft());
  }
}

}  // namespace
