/*
 * Checks how the registry of screens is filled from the scene. The first call to
 * UIController::Instance does the search, so a test must finish its scene before making that call;
 * screens added later are not picked up. Two roots matter: the one with the Initializer, under
 * which most screens lie, and the one with the LoadingInitializator, which also holds the loading
 * screen. If either component is missing, an error in the console names it.
 */
#include "match/ui/ui_controller.h"

#include <gtest/gtest.h>

#include "match/support/screen_device.h"
#include "match/ui/connecting_screen.h"
#include "match/ui/message_dialog.h"
#include "match/ui/probe_screen.h"

namespace {

using Kestrune::Tumbleyard::UI::ScreenSlot;
using Kestrune::Tumbleyard::UI::UIController;

// Stand-ins for the start-up components and for screens of the layers above, known by the type names
// the registry looks for.
class Initializer final : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Initializer";
  static void Describe(engine::TypeBuilder<Initializer>& /*type*/) {}
};

class LoadingInitializator final : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "LoadingInitializator";
  // The method is registered under a name, so it can be called by code that does not know this
  // class; the counter shows whether that happened.
  static void Describe(engine::TypeBuilder<LoadingInitializator>& t) {
    t.Handler("setCam", &LoadingInitializator::setCam);
  }
  void setCam() { ++camerasSet; }
  int camerasSet = 0;
};

// Each name array makes a separate component type with its own kTypeName, so one template can pose
// as several screens.
template <const char* TypeName>
class NamedScreen final : public Kestrune::Tumbleyard::UI::UIBase {
 public:
  static constexpr std::string_view kTypeName = TypeName;
  static void Describe(engine::TypeBuilder<NamedScreen>& /*type*/) {}
  bool IsShown() const override { return false; }
};

// A string literal cannot be a template argument, while a named constant array at namespace scope
// can.
constexpr char kMainMenu[] = "MainMenuUI";
constexpr char kLogin[] = "LoginScreenUI";
constexpr char kLoading[] = "LoadingUI";
using MainMenuUI = NamedScreen<kMainMenu>;
using LoginScreenUI = NamedScreen<kLogin>;
using LoadingUI = NamedScreen<kLoading>;

// The two roots are separate: the main canvas for the Initializer side, a plain object for the
// loading side.
class UIControllerTest : public match_testing::ScreenTest {
 protected:
  engine::GameObject& main = MakeCanvas();
  engine::GameObject& first = runtime().CreateObject("first scene");
};

TEST_F(UIControllerTest, FindsEveryScreenBelowTheInitializerAndTheLoadingScreenBesideIt) {
  main.AddComponent<Initializer>();
  auto& dialog = *Build("screens/message-dialog", main).GetComponent<Kestrune::Tumbleyard::UI::MessageDialog>();
  auto& overlay = *Build("screens/connecting", main).GetComponent<Kestrune::Tumbleyard::UI::ConnectingScreen>();
  auto& menu = runtime().CreateObject("menu", &main).AddComponent<MainMenuUI>();
  engine::GameObject& asleep = runtime().CreateObject("asleep", &main);
  // The login screen is placed under this inactive parent, not switched off itself, so the test
  // covers the state of an ancestor.
  asleep.SetActive(false);
  runtime().CreateObject("login", &asleep).AddComponent<LoginScreenUI>();
  auto& loader = first.AddComponent<LoadingInitializator>();
  auto& loading = runtime().CreateObject("loading", &first).AddComponent<LoadingUI>();

  // The search happens here, with both roots complete; the expectations below read its stored
  // results.
  UIController& registry = UIController::Instance();
  EXPECT_EQ(registry.MessageDialog(), &dialog);
  EXPECT_EQ(registry.ConnectingOverlay(), &overlay);
  EXPECT_EQ(registry.MainMenu<MainMenuUI>(), &menu);
  EXPECT_EQ(registry.LoadingScreen<LoadingUI>(), &loading);
  // Filling the registry called setCam on the loading component, exactly once.
  EXPECT_EQ(loader.camerasSet, 1);
  EXPECT_EQ(registry.LoginScreen<LoginScreenUI>(), nullptr) << "screens below inactive objects are not found";
  // A slot whose screen is not in the scene gives null and, as the next check shows, logs no
  // error.
  EXPECT_EQ(registry.ScreenAt(ScreenSlot::MedalInfoScreen), nullptr);
  EXPECT_TRUE(ConsoleTexts(engine::ConsoleLevel::Error).empty());

  // Filled once: a screen made later stays unknown.
  runtime().CreateObject("login again", &main).AddComponent<LoginScreenUI>();
  EXPECT_EQ(UIController::Instance().LoginScreen<LoginScreenUI>(), nullptr);
}

TEST_F(UIControllerTest, WithoutTheStartUpComponentsItLogsWhichIsMissingAndRegistersNothing) {
  main.AddComponent<Initializer>();
  Build("screens/message-dialog", main);
  UIController& registry = UIController::Instance();
  // The dialog does exist below the Initializer, yet it is not registered: one missing start-up
  // component stops the whole filling.
  EXPECT_EQ(registry.MessageDialog(), nullptr);
  EXPECT_EQ(ConsoleTexts(engine::ConsoleLevel::Error),
            std::vector<std::string>{"Cannot find any LoadingInitializator component on scene"});
}

TEST_F(UIControllerTest, WithoutAnInitializerItSaysSo) {
  first.AddComponent<LoadingInitializator>();
  // Called for its search alone; the result is not needed, as the test looks at the console.
  UIController::Instance();
  EXPECT_EQ(ConsoleTexts(engine::ConsoleLevel::Error),
            std::vector<std::string>{"Cannot find any Initializer component on scene"});
}

}  // namespace
