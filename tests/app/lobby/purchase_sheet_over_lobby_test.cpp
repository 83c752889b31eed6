#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/support/app_window.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "platform/store/store_client.h"
#include "services/shop/iap_manager.h"

namespace {

using Kestrune::Tumbleyard::IAPManager;
using platform::store::PurchaseFailureReason;

// The store's sheet as it opens over the game: the shop asks the store for a product of the
// catalogue while the lobby is on screen.
class PurchaseSheetOverLobby : public app_testing::AppWindow {
 protected:
  void OpenSheetFor(const char* productId) {
    SignInToLobby();
    IAPManager::onPurchaseComplete() = [this](bool success, const auto&, auto reason, auto, auto) {
      ended = success;
      failure = reason;
    };
    IAPManager::InitIAPPoducts();
    ASSERT_TRUE(RunUntil([] { return IAPManager::IsReady(); }));
    IAPManager::InitiatePurchase(productId);
    Steps(30);
    ASSERT_NE(Sheet(), nullptr);
  }
  platform::store::PurchaseSheet* Sheet() { return runtime->Local<platform::store::StoreClient>().OpenSheet(); }
  std::string SheetText(const char* path) {
    return Sheet()->Root()->Find(path)->GetComponent<engine::ui::Label>()->Text();
  }

  // A finger on a place of the canvas, handed to the routing that the window's own events take once
  // the runtime has brought them onto the canvas.
  void TapAt(glm::vec2 canvasPoint) {
    engine::ui::UiSystem::Of(*runtime).Router().Route(
        {engine::PointerDown{canvasPoint}, engine::PointerUp{canvasPoint}});
    Steps(30);
  }
  glm::vec2 CentreOf(engine::GameObject& object) { return object.Rect().WorldBounds().Center(); }

  std::optional<bool> ended;
  std::optional<PurchaseFailureReason> failure;
};

TEST_F(PurchaseSheetOverLobby, StandsAboveTheLobbyTakesItsTapsAndCancelsWithATap) {
  OpenSheetFor("coins_150000");
  const platform::store::Product* listed = runtime->Local<platform::store::StoreClient>().WithId("coins_150000");
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(SheetText("Card/Product"), listed->metadata.localizedTitle);
  EXPECT_EQ(SheetText("Card/Price"), IAPManager::GetLocalizedPriceString("coins_150000"));
  const auto shot = engine::ui::UiSystem::Screenshot(*runtime);
  testing_support::KeepScreenshot(shot, "purchase-sheet-over-lobby");
  const engine::Rect2 card = Sheet()->Root()->Find("Card")->Rect().WorldBounds();
  const testing_support::Rgb cream = testing_support::CanvasPixel(shot, {card.min.x + 30, card.Center().y});
  EXPECT_GT(cream.r + cream.g + cream.b, 3 * 200) << "the card is drawn above the lobby";

  // The lobby's play button lies under the dimmed backdrop: a tap there reaches the sheet only.
  engine::GameObject* online = runtime->Local<engine::SceneLibrary>().FindById("main-menu.main-menu-online");
  ASSERT_NE(online, nullptr);
  int lobbyClicks = 0;
  auto counted = online->GetComponent<engine::ui::Button>()->OnClick().Subscribe([&lobbyClicks] { ++lobbyClicks; });
  ASSERT_FALSE(card.Contains(CentreOf(*online))) << "the button must lie outside the card for this tap";
  TapAt(CentreOf(*online));
  EXPECT_EQ(lobbyClicks, 0);
  EXPECT_TRUE(Lobby()->IsShown());
  ASSERT_NE(Sheet(), nullptr) << "a tap beside the card does not decide the purchase";
  EXPECT_FALSE(ended);

  TapAt(CentreOf(*Sheet()->Root()->Find("Card/Buttons/Cancel")));
  EXPECT_EQ(Sheet(), nullptr);
  EXPECT_EQ(ended, false);
  EXPECT_EQ(failure, PurchaseFailureReason::UserCancelled);
  EXPECT_TRUE(Lobby()->IsShown());
  TapAt(CentreOf(*online));
  EXPECT_EQ(lobbyClicks, 1) << "with the sheet gone the same tap reaches the lobby";
}

}  // namespace
