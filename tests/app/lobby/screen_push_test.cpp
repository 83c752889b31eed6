/*
 * Delivers pushes that name a screen through the callback registered with the notification manager
 * and checks which screen and tab open. Each push is built, handed over and reported as consumed
 * or not by one helper, and the test then waits for the screen itself.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/shop/iap_screen_ui.h"
#include "app/spin/lucky_spin_ui.h"
#include "app/support/app_window.h"
#include "match/ui/ui_controller.h"
#include "services/notifications/notification_entries.h"
#include "services/notifications/push_notification_manager.h"
#include "services/shop/iap_type.h"
#include "toolbox/util/helpers.h"

namespace {

using Kestrune::ToolBox::Common::Utilities::Helpers;
using Kestrune::Tumbleyard::IAPType;
using Kestrune::Tumbleyard::NotificationList;
using Kestrune::Tumbleyard::OpenScreenNotificationEntry;
using Kestrune::Tumbleyard::PushNotificationManager;
using Kestrune::Tumbleyard::UI::UIController;

// A push that names a screen, handed to the game as the notification layer hands it over.
class ScreenPushes : public app_testing::AppWindow {
 protected:
  ScreenPushes() : AppWindow(false) {}

  static app::IAPScreenUI* Shop() { return UIController::Instance().IAPScreen<app::IAPScreenUI>(); }
  static app::LuckySpinUI* Spin() { return UIController::Instance().LuckySpin<app::LuckySpinUI>(); }

  bool Deliver(const std::string& screen, const std::string& tab) {
    NotificationList entries{
        std::make_shared<OpenScreenNotificationEntry>(Helpers::getUnixEpochTimestamp(), screen, tab)};
    // Calls whatever handler the game has registered, so the registration is tested along with the
    // opening. The returned flag tells whether the push was consumed.
    const bool consumed = PushNotificationManager::onPushNotificationRecieved()(entries);
    Steps(30);
    return consumed;
  }
};

TEST_F(ScreenPushes, TheShopOpensOnTheNamedTabAndTheLuckySpinOnItsOwn) {
  SignInToLobby();
  // The shop has to be set up before the first push asks it for a tab.
  ASSERT_TRUE(RunUntil([] { return Shop()->IsSetUp(); }));
  struct Case {
    std::string tab;
    IAPType shown;
  };
  // A tab name the shop does not know falls back to the gold tab, and the push still counts as
  // consumed.
  for (const Case& push : {Case{"gems", IAPType::GEMS}, Case{"xp_booster", IAPType::XP_BOOSTER},
                           Case{"gold", IAPType::GOLD}, Case{"no-such-tab", IAPType::GOLD}}) {
    SCOPED_TRACE(push.tab);
    EXPECT_TRUE(Deliver("iap", push.tab));
    ASSERT_TRUE(RunUntil([] { return Shop()->IsShown(); }));
    EXPECT_EQ(Shop()->CurrentType(), push.shown);
    Shop()->OnBackButtonClicked();
    // Waits for the shop to close, or the next round would find it open already.
    ASSERT_TRUE(RunUntil([] { return !Shop()->IsShown(); }));
  }

  EXPECT_TRUE(Deliver("lucky_spin", ""));
  EXPECT_TRUE(RunUntil([] { return Spin()->IsShown(); }));
  EXPECT_FALSE(Shop()->IsShown());
}

}  // namespace
