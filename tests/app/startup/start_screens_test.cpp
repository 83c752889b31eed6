#include <gtest/gtest.h>

#include "app/signin/login_screen_ui.h"
#include "app/signin/sign_in.h"
#include "app/startup/loading_ui.h"
#include "app/support/app_window.h"
#include "engine/scene/scene_library.h"
#include "match/ui/message_dialog.h"
#include "match/ui/ui_controller.h"
#include "services/account/account_manager.h"

namespace {

using Kestrune::Tumbleyard::UI::UIController;

// The real first scenes in a real window: the loading screen from the first frame, then the login
// screen once the start-up has reached sign-in. Each is saved as a picture to look at.
class StartScreens : public app_testing::AppWindow {};

TEST_F(StartScreens, FirstRunGoesFromTheLoadingScreenToTheLoginScreenAndSignsIn) {
  std::string error;
  ASSERT_TRUE(runtime->Local<engine::SceneLibrary>().LoadScene("Start", &error)) << error;
  auto* loading = runtime->FindObjectOfType<app::LoadingUI>(true);
  ASSERT_NE(loading, nullptr);
  ASSERT_TRUE(RunUntil([loading] { return loading->IsShown() && loading->Bar().Bar() > 0.2; }));
  Shot("loading");
  ASSERT_TRUE(RunUntil([this] { return LoginShown(); }));
  Steps(40);  // the login screen fades in, the loading screen out
  auto* login = UIController::Instance().LoginScreen<app::LoginScreenUI>();
  EXPECT_EQ(login->GuestButtonText(), "Games account");
  EXPECT_EQ(loading->Bar().Bar(), 1.0);
  EXPECT_FALSE(UIController::Instance().MessageDialog()->IsShown());
  Shot("login");

  login->OnClickGuestLogin();
  ASSERT_TRUE(RunUntil([] { return Kestrune::ToolBox::Accounts::AccountManager::IsLoggedIn(); }));
  Steps(40);
  EXPECT_FALSE(login->IsShown());
  EXPECT_EQ(app::SignIn::GetLastLoginType(), Kestrune::ToolBox::Accounts::AccountType::GOOGLEPLAY);
}

}  // namespace
