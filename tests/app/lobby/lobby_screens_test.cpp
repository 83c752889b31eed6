/*
 * Takes the game from sign-in to the lobby and checks what the lobby's buttons, incoming pushes,
 * rewards and bonuses lead to. Each test signs in first, because the screens are reached from the
 * lobby, then presses controls by their scene ids and reads the result from the screens and from
 * the game object behind them. Work that ends later is awaited with RunUntil or a fixed number of
 * steps. One test goes past the client and reads the backend's own database.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/game/common_dialogs.h"
#include "app/game/game.h"
#include "app/lobby/friends_screen_ui.h"
#include "app/lobby/main_menu_ui.h"
#include "app/menus/player_profile_ui.h"
#include "app/options/game_info.h"
#include "app/options/game_options.h"
#include "app/shop/iap_screen_ui.h"
#include "app/signin/login_screen_ui.h"
#include "app/spin/lucky_spin_ui.h"
#include "app/spin/orvanta_data.h"
#include "app/support/app_window.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "match/screens/friend_item_ui.h"
#include "match/ui/back_button_handler.h"
#include "match/ui/message_dialog.h"
#include "match/ui/ui_controller.h"
#include "server/store/database.h"
#include "services/account/account_manager.h"
#include "services/deeplinks/branch_io_manager.h"
#include "services/notifications/notification_entries.h"
#include "services/push/one_signal_manager.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/vox_localization.h"

namespace {

using Kestrune::Ludo::Gameplay::GameType;
using Kestrune::Ludo::Gameplay::MatchMode;
using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Services::BranchIOManager;
using Kestrune::ToolBox::Services::OneSignalManager;
using Kestrune::Tumbleyard::UI::UIController;

// From the first scene through sign-in to the lobby, and from there through the options and the
// rules, pressing the screens' own buttons as a player would.
class LobbyScreens : public app_testing::AppWindow {
 protected:
  // The steps after the key give a closing screen time to go before the caller looks at it.
  void PressBack() {
    Kestrune::Tumbleyard::UI::BackButtonHandler::ProcessBackKey();
    Steps(30);
  }
  // Asks about the whole chain of parents, so an active object under a hidden panel counts as not
  // shown. An unknown id also gives false, which means a mistyped id would pass an EXPECT_FALSE
  // unnoticed.
  bool Shown(std::string_view id) const {
    engine::GameObject* object = runtime->Local<engine::SceneLibrary>().FindById(id);
    return object != nullptr && object->ActiveInHierarchy();
  }

  static app::GameOptions* Options() { return UIController::Instance().GameOptions<app::GameOptions>(); }
  static app::GameInfo* Rules() { return UIController::Instance().GameInfo<app::GameInfo>(); }
  static app::Game& TheGame() { return app::Game::Instance(); }
  // Shares its name with the query above; the argument decides which one runs. A scene id asks
  // whether an object is visible, an amount gives the text a balance should show.
  static std::string Shown(std::int64_t amount) { return MiscUtility::ConvertToCurrencyStringFrom10K(amount); }
};

TEST_F(LobbyScreens, SignInShowsTheLobbyThenOptionsAndRulesOpenAndClose) {
  SignInToLobby();
  const auto& player = AccountManager::LocalPlayer();
  ASSERT_FALSE(player.Nickname().empty());
  EXPECT_EQ(Lobby()->PlayerName(), player.Nickname());
  // The expected text is made from the player's own balance, so the test does not depend on what a
  // new account starts with.
  EXPECT_EQ(Lobby()->CoinText(), Shown(player.Coins()));
  EXPECT_EQ(Lobby()->GemText(), Shown(player.Gems()));
  EXPECT_GE(Lobby()->CurrentLevel(), 1);
  EXPECT_GE(Lobby()->Medal(), 0);
  Shot("lobby");

  Click("main-menu.main-menu-online");
  ASSERT_TRUE(Options()->IsShown());
  EXPECT_EQ(TheGame().CurrentGameType(), MatchMode::Online);
  EXPECT_EQ(Options()->Heading(), CorbelEngine::Localization::VoxLocalization::GetValueOf("mode_online", true));
  Choose("game-options.opt-master");
  Choose("game-options.opt-four");
  EXPECT_TRUE(Options()->VariationMaster());
  EXPECT_FALSE(Options()->VariationClassic());
  // The choice is checked twice, on the screen's switches and in the game's options, since the two
  // could drift apart.
  EXPECT_EQ(TheGame().Options().CurrentVariation(), GameType::Master);
  EXPECT_EQ(TheGame().Options().OfflinePlayers(), 4);
  ASSERT_FALSE(TheGame().Options().AvailableBets().empty());
  EXPECT_EQ(TheGame().Options().CurrentBetIndex(), 0);
  EXPECT_EQ(Options()->BetText(), TheGame().Options().BetText());
  Shot("options");

  Click("game-options.game-options-rules");
  ASSERT_TRUE(Rules()->IsShown());
  // The rules open on the variation chosen in the options, here Master, and not on a fixed tab.
  EXPECT_TRUE(Rules()->MasterTab());
  EXPECT_FALSE(Rules()->ClassicTab());
  EXPECT_EQ(Rules()->InfoText(), CorbelEngine::Localization::VoxLocalization::GetValueOf("rule_master", true));
  Shot("rules");
  Choose("game-info.info-quick");
  EXPECT_EQ(Rules()->InfoText(), CorbelEngine::Localization::VoxLocalization::GetValueOf("rule_quick", true));
  Click("game-info.game-info-ok");
  EXPECT_FALSE(Rules()->IsShown());
  EXPECT_TRUE(Options()->IsShown());

  // The back key closes the topmost screen only, and leaves the lobby standing.
  Click("game-options.game-options-rules");
  PressBack();
  EXPECT_FALSE(Rules()->IsShown());
  EXPECT_TRUE(Options()->IsShown());
  PressBack();
  EXPECT_FALSE(Options()->IsShown());
  PressBack();
  EXPECT_TRUE(Lobby()->IsShown());
  Click("main-menu.main-menu-online");

  Click("game-options.game-options-back");
  EXPECT_FALSE(Options()->IsShown());
  EXPECT_TRUE(Lobby()->IsShown());
}

TEST_F(LobbyScreens, PlayHandsTheChoiceToTheLaunchPlanAndReopensOnIt) {
  SignInToLobby();
  Click("main-menu.main-menu-online");
  Choose("game-options.opt-quick");
  Choose("game-options.opt-four");
  // The stake starts at index 0, so one press of plus leads to index 1, which is why the plan is
  // compared with bets[1] below.
  Click("game-options.game-options-plus");
  const auto& bets = TheGame().Options().AvailableBets();
  // With fewer than two stakes plus would have nowhere to go and bets[1] would read past the end,
  // so the test stops here.
  ASSERT_GE(bets.size(), 2U);
  Click("game-options.game-options-play");
  // The plan is an optional and must hold a value before the next line dereferences it.
  ASSERT_TRUE(TheGame().LastLaunchPlan().has_value());
  const app::LaunchPlan& plan = *TheGame().LastLaunchPlan();
  ASSERT_EQ(plan.outcome, app::LaunchPlan::Outcome::Connect);
  EXPECT_EQ(plan.variation, GameType::Quick);
  EXPECT_EQ(plan.seats, 4);
  EXPECT_EQ(plan.bet, bets[1]);

  // Back in the lobby and in again: the last variation and seat count stand, at the first stake.
  Click("game-options.game-options-back");
  Click("main-menu.main-menu-computer");
  EXPECT_TRUE(Options()->VariationQuick());
  EXPECT_EQ(TheGame().Options().CurrentBetIndex(), 0);
  Click("game-options.game-options-play");
  // The plan is fetched again, as this is the result of the second play. Against the computer the
  // bet is the fixed offline stake.
  EXPECT_EQ(TheGame().LastLaunchPlan()->bet, app::GameOptionsChoices::kOfflineStake);
}

}  // namespace

namespace {

// Covers the name fields of a match on one device: two seats show fields up to name-2, four seats
// up to name-4. Seat 1 carries the signed-in player's nickname, and the others start as the
// localized word for a player followed by the seat number.
TEST_F(LobbyScreens, LocalPlayAsksForTheNamesOfTheSeatsOfTheChosenCount) {
  SignInToLobby();
  Click("main-menu.main-menu-local");
  ASSERT_TRUE(Options()->IsShown());
  EXPECT_FALSE(Shown("game-options.game-options-stake")) << "a match on one device has no stake to choose";
  Choose("game-options.opt-two");
  EXPECT_TRUE(Shown("game-options.game-options-names"));
  EXPECT_TRUE(Shown("game-options.name-2"));
  EXPECT_FALSE(Shown("game-options.name-3"));
  EXPECT_EQ(Options()->PlayerInfoName(1), AccountManager::LocalPlayer().Nickname());
  const std::string player = CorbelEngine::Localization::VoxLocalization::GetValueOf("player", true);
  // Seat 2 gives the localized word, a space and "2"; the seat number counts from one.
  EXPECT_EQ(Options()->PlayerInfoName(2), player + " 2");
  Choose("game-options.opt-four");
  EXPECT_TRUE(Shown("game-options.name-4"));
  EXPECT_EQ(Options()->PlayerInfoName(4), player + " 4");
  Shot("options-local");

  // A name the players typed stands on the next visit; the online table asks for none.
  Options()->SetPlayerInfoName(2, "Ada");
  // The screen is left and entered again, so the name has to outlive the closing of the options.
  Click("game-options.game-options-back");
  Click("main-menu.main-menu-local");
  EXPECT_EQ(Options()->PlayerInfoName(2), "Ada");
  Click("game-options.game-options-back");
  Click("main-menu.main-menu-online");
  EXPECT_FALSE(Shown("game-options.game-options-names"));
}

}  // namespace

namespace {

TEST_F(LobbyScreens, PrivateTablesAskAnAccountWithoutSocialSignInToSignInFirst) {
  SignInToLobby();
  // The premise of the test: the helper's account must not be a Facebook one, or there would be no
  // reason for the dialog to ask.
  ASSERT_NE(AccountManager::LocalPlayer().GetAccountType(), Kestrune::ToolBox::Accounts::AccountType::FACEBOOK);
  Click("main-menu.main-menu-private");
  EXPECT_FALSE(Options()->IsShown());
  ASSERT_TRUE(UIController::Instance().MessageDialog()->IsShown());
  // The red button declines, so the dialog goes away and the player stays in the lobby with the
  // options still closed.
  Click("message-dialog.message-dialog-red");
  EXPECT_FALSE(UIController::Instance().MessageDialog()->IsShown());
  EXPECT_TRUE(Lobby()->IsShown());
}

// The lobby closes for the social sign-in its dialog starts: left open, it stood over the login screen
// of a sign-in given up, and the back key went to that hidden screen.
TEST_F(LobbyScreens, TheSocialSignInAskedForByPrivateTablesClosesTheLobby) {
  SignInToLobby();
  Click("main-menu.main-menu-private");
  ASSERT_TRUE(UIController::Instance().MessageDialog()->IsShown());
  Click("message-dialog.message-dialog-green");
  Steps(60);
  EXPECT_FALSE(Lobby()->IsShown());
  const auto& stack = Kestrune::Tumbleyard::UI::BackButtonHandler::WidgetList();
  // Being hidden is not enough. The back key works from this list, so the lobby must have no entry
  // left in it.
  EXPECT_EQ(std::count_if(stack.begin(), stack.end(), [](const auto& screen) { return screen.Get() == Lobby(); }), 0);
}

TEST_F(LobbyScreens, BackFromAMatchTheLobbyCountsUpToTheRewardAndSlidesTheLevelBar) {
  SignInToLobby();
  app::Game& game = TheGame();
  const std::int64_t reward = 1000000;
  // Read before the wallet changes, to tell later that the count has left its starting value.
  const std::string before = Lobby()->CoinText();
  // Only the coins grow, by the reward; the gems are passed back as they were. The lobby is told
  // of it by the refresh on the next line.
  game.Wallet().setLocalWallet(game.PlayerCoins() + reward, game.PlayerGems(), false, true);
  game.Match().RefreshProfileViews();
  Lobby()->SetLevelProgress(0.75f, true);
  // Two steps are enough for the count and the bar to start but not to finish. The 120 steps
  // further down let both arrive.
  Steps(2);
  // Still on the way: neither the balance nor the bar has jumped to its end.
  EXPECT_NE(Lobby()->CoinText(), Shown(game.PlayerCoins()));
  EXPECT_NE(Lobby()->CoinText(), before);
  EXPECT_LT(Lobby()->LevelProgress(), 0.75f);
  Steps(120);
  EXPECT_EQ(Lobby()->CoinText(), Shown(game.PlayerCoins()));
  EXPECT_FLOAT_EQ(Lobby()->LevelProgress(), 0.75f);
}

TEST_F(LobbyScreens, APushThatNamesAScreenOpensItAndAFriendsAvatarOpensTheirProfile) {
  SignInToLobby();
  // Hands the entry straight to the game's own handler, without the notification layer in between.
  const auto openScreen = [](std::string screen, std::string tab) {
    Kestrune::Tumbleyard::NotificationList pending{
        std::make_shared<Kestrune::Tumbleyard::OpenScreenNotificationEntry>(100, screen, tab)};
    TheGame().Tables().onPushNotificationRecieved(pending);
  };
  using Kestrune::Tumbleyard::IAPType;
  // Both "gold" and "chips" lead to the gold tab. The other tabs come first, so "gold" has to
  // switch away from the booster tab to pass.
  const std::pair<const char*, IAPType> tabs[] = {
      {"gems", IAPType::GEMS}, {"xp_booster", IAPType::XP_BOOSTER}, {"gold", IAPType::GOLD}, {"chips", IAPType::GOLD}};
  auto* shop = UIController::Instance().IAPScreen<app::IAPScreenUI>();
  for (const auto& [tab, type] : tabs) {
    openScreen("iap", tab);
    ASSERT_TRUE(RunUntil([shop] { return shop->IsShown(); })) << tab;
    EXPECT_EQ(shop->CurrentType(), type) << tab;
    // The shop must be gone before the next round, or RunUntil would be satisfied at once by the
    // screen left open and the tab would be read too early.
    shop->Hide();
    Steps(30);
  }
  openScreen("lucky_spin", "");
  EXPECT_TRUE(RunUntil([] { return UIController::Instance().LuckySpin<app::LuckySpinUI>()->IsShown(); }));
  UIController::Instance().LuckySpin<app::LuckySpinUI>()->Hide();
  Steps(30);

  engine::GameObject& row = runtime->CreateObject("Friend");
  auto& friendRow = row.AddComponent<Kestrune::Tumbleyard::UI::FriendItemUI>();
  // The row is built by hand and carries the signed-in player's own id, so no second account is
  // needed to have a profile to open.
  friendRow.SetPlayerID(AccountManager::LocalPlayer().Id());
  UIController::Instance().FriendsScreen<app::FriendsScreenUI>()->OnFriendAvatarClicked(friendRow);
  EXPECT_TRUE(RunUntil([] { return UIController::Instance().PlayerProfileUI<app::PlayerProfileUI>()->IsShown(); }));
}

TEST_F(LobbyScreens, TheSignInBonusWaitsForTheLobby) {
  SignInToLobby();
  auto* dialog = UIController::Instance().MessageDialog();
  // Occupies the dialog first. The bonus message then has to queue behind the error, where its
  // title and its lobby-only mark can be read from the pending list.
  app::CommonDialogs::showGeneticErrorMessage("login_error");
  ASSERT_TRUE(dialog->IsShown());
  // The bonus arrives as parsed server data; the amount of 2500 is not checked, only the message
  // it causes.
  TheGame().Spinning().OnBonus(*app::OrvantaData::Parse(R"({"bonus": {"fb": 2500}})"));
  ASSERT_TRUE(RunUntil([dialog] { return !dialog->PendingMessages().empty(); }));
  const auto& bonus = dialog->PendingMessages().back();
  EXPECT_EQ(bonus.Title, CorbelEngine::Localization::VoxLocalization::GetValueOf("free_gold_ttl", true));
  // This mark is what ties the message to the lobby, so that it does not come up over another
  // screen.
  EXPECT_TRUE(bonus.ForLobbyOnly);
}

TEST_F(LobbyScreens, TheSignedInPlayerIsNamedToThePushAndDeepLinkServices) {
  SignInToLobby();
  const std::string id = AccountManager::LocalPlayer().Id();
  // The id may reach the service some steps after the lobby shows, so it is awaited and not
  // compared at once.
  EXPECT_TRUE(RunUntil([&] { return BranchIOManager::Instance().m_id() == id; }));
  const std::string pushId = OneSignalManager::Instance().m_playerUID();
  // The push id is the key of the lookup below; an empty one would make the wait for the tags fail
  // without saying why.
  ASSERT_FALSE(pushId.empty());
  // Opens the backend's database file itself, so the test sees what the server stored and not what
  // the client believes it sent.
  auto store = server::store::Database::Open(world.DataFolder() / "backend.sqlite");
  // Runs a fresh query on each call, so a row written meanwhile is seen. A missing row gives an
  // empty string, which the wait below takes as not there yet.
  const auto tag = [&](std::string_view name) {
    auto query = store->Prepare("SELECT value FROM push_tags WHERE device_id = ?1 AND name = ?2");
    query.Bind(1, pushId).Bind(2, name);
    return query.Step() ? query.Text(0) : std::string();
  };
  EXPECT_TRUE(RunUntil([&] { return !tag("uid").empty(); }));
  EXPECT_EQ(tag("uid"), id);
  // Read with no wait of its own, so it counts on this tag being stored by the time "uid" is.
  EXPECT_EQ(tag("accountType"), "googleplay");
}

}  // namespace
