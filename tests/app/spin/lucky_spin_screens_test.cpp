/*
 * Plays the lucky spin popup inside the running app, from signing in and opening it to the reel at
 * rest and the balances the backend stored. One suite spins through the real button in two window
 * sizes and compares the prize on the line with the change in coins and gems. The other drives the
 * popup's methods directly to check the reel's cells, unknown prizes, answers that come early,
 * failed spins and the price limit. Tests call OpenSpin first, since the reel has no cells before
 * the lobby has loaded them.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/game/game.h"
#include "app/lobby/main_menu_ui.h"
#include "app/shop/iap_screen_ui.h"
#include "app/spin/lucky_spin_ui.h"
#include "app/support/app_window.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "match/ui/back_button_handler.h"
#include "match/ui/ui_controller.h"
#include "server/backend/backend.h"
#include "server/backend/backend_context.h"
#include "services/account/account_manager.h"
#include "toolbox/config/game_config.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/vox_localization.h"

namespace {

using CorbelEngine::Localization::VoxLocalization;
using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::Tumbleyard::UI::UIController;

// Game seconds from the web service's answer to the reel at rest.
constexpr double kFewSeconds = 8.0;

class SpinFixture : public app_testing::AppWindow {
 protected:
  explicit SpinFixture(bool withWindow, glm::ivec2 window = kWindow) : AppWindow(withWindow, window) {}

  // These helpers are static so that the lambdas passed to RunUntil can call them without
  // capturing the fixture.
  static app::LuckySpinUI* Popup() { return UIController::Instance().LuckySpin<app::LuckySpinUI>(); }
  static app::SlotMachineScroller& Reel() { return *Popup()->Reels().front(); }
  static std::int64_t Price() { return Kestrune::Tumbleyard::GameConfig::Config()->SlotsData()->GemsForSpin; }

  // Signed in, with the reel's cells built and the popup open.
  void OpenSpin() {
    SignInToLobby();
    // The cells arrive some time after the lobby is shown, so the popup is opened only once they
    // exist.
    ASSERT_TRUE(RunUntil([] { return !Reel().MainCells().empty(); }));
    Click("main-menu.main-menu-lucky-spin");
    ASSERT_TRUE(Popup()->IsShown());
  }
  // The spin button's own click, without letting time pass.
  void TapSpin() {
    auto* button = runtime->Local<engine::SceneLibrary>()
                       .FindById("lucky-spin.lucky-spin-spin")
                       ->GetComponent<engine::ui::Button>();
    button->OnClick().Invoke(button->Owner());
  }
  // Looks in the signed-in player's inventory, where the booster prize ends up instead of in a
  // balance.
  static bool Owns(std::string_view itemId) {
    for (const auto& item : AccountManager::LocalPlayer().Inventory()) {
      if (item->Id() == itemId) return true;
    }
    return false;
  }
  double Now() const { return runtime->GetTime().time; }
};

class LuckySpinScreens : public SpinFixture, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  LuckySpinScreens() : SpinFixture(true, GetParam()) {}
};

TEST_P(LuckySpinScreens, EverySpinRestsOnItsPrizeSoonAfterTheAnswerAndTheStoredBalancesFollow) {
  OpenSpin();
  EXPECT_EQ(Popup()->SpinButtonText(), VoxLocalization::GetValueOf("SPIN", true));
  EXPECT_EQ(Popup()->Message(), VoxLocalization::GetFormatedValueOf("spin_msg", Price()));
  Steps(30);
  // The window height in the name keeps the pictures of the two windows apart, as both have the
  // same width.
  Shot("lucky-spin-" + std::to_string(GetParam().y));
  double slowest = 0;
  for (int spin = 0; spin < 6; ++spin) {
    // Stored balances are read afresh before each spin, so the checks below cover this spin alone.
    const std::int64_t coins = Stored("CO");
    const std::int64_t gems = Stored("GE");
    TapSpin();
    Steps(2);
    EXPECT_TRUE(Popup()->IsSpinning());
    EXPECT_FALSE(Popup()->CloseEnabled());
    EXPECT_FALSE(Popup()->EnableSpinButton());
    // While the reel turns the back key must be swallowed. The same key closes the popup at the
    // end of the test.
    Kestrune::Tumbleyard::UI::BackButtonHandler::ProcessBackKey();
    EXPECT_TRUE(Popup()->IsShown());
    ASSERT_TRUE(RunUntil([] { return Reel().StopRequested(); }));
    // A requested stop marks the moment the answer came in. Timing starts here, so a slow backend
    // does not count against the reel.
    const double answered = Now();
    ASSERT_TRUE(RunUntil([] { return !Popup()->IsSpinning(); }));
    slowest = std::max(slowest, Now() - answered);
    EXPECT_LT(Now() - answered, kFewSeconds) << "spin " << spin;
    EXPECT_TRUE(Popup()->CloseEnabled());
    const app::SlotItem* cell = Reel().CellOnLine();
    ASSERT_NE(cell, nullptr) << "spin " << spin;
    // Copied while the reel rests, before waiting further for the button.
    const std::string slot = cell->SlotID();
    // The button may come back later than the reel stops, and the balances are compared only after
    // it has.
    ASSERT_TRUE(RunUntil([] { return Popup()->EnableSpinButton(); }));

    std::int64_t wonCoins = 0;
    std::int64_t wonGems = 0;
    if (slot == "spin_coins_1000") {
      wonCoins = 1000;
    } else if (slot == "spin_gems_10") {
      wonGems = 10;
    } else if (slot == "spin_xpboost_1h") {
      EXPECT_TRUE(Owns(slot));
    } else {
      // The remaining cells carry their coin amount as their id, so "1500" wins 1500. An id that
      // is no number makes stoll throw and fails the test.
      wonCoins = std::stoll(slot);  // "0" is bad luck
    }
    EXPECT_EQ(Stored("CO"), coins + wonCoins) << "slot " << slot;
    // The price is taken whatever the prize is. If a spin cost 5, winning "spin_gems_10" with 40
    // gems would leave 45.
    EXPECT_EQ(Stored("GE"), gems - Price() + wonGems) << "slot " << slot;
    // The wallet in memory and the lobby's labels must agree with what the backend stored.
    EXPECT_EQ(app::Game::Instance().PlayerGems(), Stored("GE"));
    EXPECT_EQ(Lobby()->CurrentGemBalance(), Stored("GE"));
    EXPECT_EQ(Lobby()->CurrentCoinBalance(), Stored("CO"));
  }
  RecordProperty("slowest_rest_seconds", std::to_string(slowest));
  Kestrune::Tumbleyard::UI::BackButtonHandler::ProcessBackKey();
  Steps(30);
  EXPECT_FALSE(Popup()->IsShown());
}

INSTANTIATE_TEST_SUITE_P(Windows, LuckySpinScreens, ::testing::Values(glm::ivec2{540, 960}, glm::ivec2{540, 1170}));

class LuckySpinReel : public SpinFixture {
 protected:
  LuckySpinReel() : SpinFixture(false) {}
};

TEST_F(LuckySpinReel, TheReelHoldsBadLuckTheCoinStepsAndTheSpinPrizesAlikeInBothPanels) {
  OpenSpin();
  auto* slots = Kestrune::Tumbleyard::GameConfig::Config()->SlotsData();
  const auto& icons = slots->ChipsIcons();
  ASSERT_EQ(icons.size(), 3U);
  const auto main = Reel().MainCells();
  const auto upper = Reel().UpperCells();
  ASSERT_EQ(main.size(), upper.size());
  // The two panels must match cell by cell, in the same order.
  for (std::size_t index = 0; index < main.size(); ++index) EXPECT_EQ(main[index]->SlotID(), upper[index]->SlotID());

  std::map<std::string, const app::SlotItem*> byId;
  // Keyed by id, the map hides repeated cells. The size of the main list is checked separately for
  // that reason.
  for (const auto* cell : main) byId[cell->SlotID()] = cell;
  // 500 to 5000 by 500: nine steps over three pictures, so each picture takes three cells and the
  // last one the rest.
  const int expectedIcon[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 2};
  for (int step = 0; step < 10; ++step) {
    // Steps 0 to 9 give the ids "500" to "5000".
    const std::string id = std::to_string(500 + 500 * step);
    ASSERT_EQ(byId.count(id), 1U) << id;
    EXPECT_EQ(byId[id]->Caption(), "+" + MiscUtility::DigitGroup3(id));
    EXPECT_EQ(byId[id]->PictureURL(), icons[static_cast<std::size_t>(expectedIcon[step])]) << id;
  }
  ASSERT_EQ(byId.count("0"), 1U);
  std::string badLuck = VoxLocalization::GetValueOf("bad_luck", true);
  // The localized text holds a backslash and an n as two characters, which the caption shows as a
  // real line break. The pair has to be there, since replace throws when find comes back
  // empty-handed.
  badLuck.replace(badLuck.find("\\n"), 2, "\n");
  EXPECT_EQ(byId["0"]->Caption(), badLuck);
  for (const char* prize : {"spin_coins_1000", "spin_gems_10", "spin_xpboost_1h"}) EXPECT_EQ(byId.count(prize), 1U);
  // Ten coin steps, the bad luck cell and the three spin prizes.
  EXPECT_EQ(main.size(), 14U);

  // A later catalogue reshuffles the same cells and adds none.
  Popup()->PrepareSlots();
  EXPECT_EQ(Reel().MainCells().size(), 14U);
}

TEST_F(LuckySpinReel, APrizeWithoutACellAndAnAnswerBeforeTheReelRunsBothComeToRest) {
  OpenSpin();
  struct Case {
    const char* prize;
    int framesBeforeAnswer;
    const char* restsOn;
  };
  // A prize with no cell falls back to the bad luck cell "0". With zero frames before the answer,
  // the stop is requested before the reel has moved, and it must still land on "1500".
  for (const Case& test : {Case{"no-such-prize", 90, "0"}, Case{"1500", 0, "1500"}, Case{"", 30, "0"}}) {
    bool stopped = false;
    Popup()->StartSlotMachine();
    Steps(test.framesBeforeAnswer);
    // The callback writes to this round's local flag, so the wait below has to see it before the
    // round ends.
    Popup()->StopSlotMachine([&] { stopped = true; }, {test.prize});
    const double answered = Now();
    ASSERT_TRUE(RunUntil([&] { return stopped; })) << test.prize;
    EXPECT_LT(Now() - answered, kFewSeconds);
    ASSERT_NE(Reel().CellOnLine(), nullptr) << test.prize;
    EXPECT_EQ(Reel().CellOnLine()->SlotID(), test.restsOn) << test.prize;
    EXPECT_FALSE(Popup()->IsSpinning());
  }
}

TEST_F(LuckySpinReel, AFailedSpinResetsTheReelAndLeavesThePopupUsable) {
  OpenSpin();
  Popup()->StartSlotMachine();
  // No prize is given here: the reel is reset instead of being brought to rest on a cell. The
  // button is then enabled by hand, as it is not part of that reset.
  Popup()->StopSlotMachineImmediate();
  Popup()->SetEnableSpinButton(true);
  // Two seconds' worth of frames at 60 a second, enough for a leftover animation to show itself.
  Steps(120);
  EXPECT_FALSE(Reel().IsRunning());
  EXPECT_FALSE(Popup()->IsSpinning());
  EXPECT_TRUE(Popup()->CloseEnabled());
}

TEST_F(LuckySpinReel, GemsExactlyThePriceSpinAndOneFewerOpenTheShopOnGems) {
  OpenSpin();
  auto& wallet = app::Game::Instance().Wallet();
  const std::int64_t gems = Stored("GE");
  // Only the local wallet is lowered to one gem under the price. The stored balance stays as it
  // was, which lets the check below prove that nothing was charged.
  wallet.setLocalWallet(app::Game::Instance().PlayerCoins(), Price() - 1, false, false);
  TapSpin();
  Steps(30);
  auto* shop = UIController::Instance().IAPScreen<app::IAPScreenUI>();
  EXPECT_TRUE(shop->IsShown());
  EXPECT_EQ(shop->CurrentType(), Kestrune::Tumbleyard::IAPType::GEMS);
  EXPECT_FALSE(Popup()->IsSpinning());
  EXPECT_EQ(Stored("GE"), gems);
  shop->Hide();
  Steps(30);

  wallet.setLocalWallet(app::Game::Instance().PlayerCoins(), Price(), false, false);
  TapSpin();
  Steps(2);
  EXPECT_TRUE(Popup()->IsSpinning());
  ASSERT_TRUE(RunUntil([] { return !Popup()->IsSpinning() && Popup()->EnableSpinButton(); }));
  // Winning the gem prize gives 10 back, so this comparison needs a price above 10 to hold for
  // each possible prize.
  EXPECT_LT(Stored("GE"), gems);
}

}  // namespace
