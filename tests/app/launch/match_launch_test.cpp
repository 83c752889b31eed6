#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/game/game.h"
#include "app/menus/settings_ui.h"
#include "app/options/game_info.h"
#include "app/sound/bg_music.h"
#include "app/support/app_window.h"
#include "match/controller/game_controller.h"
#include "match/screens/end_game_ui.h"
#include "match/screens/in_game_ui.h"
#include "match/screens/power_up_info.h"
#include "match/ui/back_button_handler.h"
#include "match/ui/connecting_screen.h"
#include "match/ui/message_dialog.h"
#include "match/ui/screen_switch.h"
#include "match/ui/ui_controller.h"
#include "platform/device/vibrator.h"
#include "toolkit/localization/vox_localization.h"

namespace {

using CorbelEngine::Localization::VoxLocalization;
using Kestrune::Tumbleyard::GameController;
using Kestrune::Tumbleyard::UI::BackButtonHandler;
using Kestrune::Tumbleyard::UI::ScreenSlot;
using Kestrune::Tumbleyard::UI::UIController;

// Play on the options screen leads to a match on the match screen, and its end back to the lobby.
// No window: a whole match is minutes of game time, and nothing here is about pixels.
class MatchLaunch : public app_testing::AppWindow {
 protected:
  MatchLaunch() : AppWindow(false) {}

  static Kestrune::Tumbleyard::UI::InGameUI* MatchScreen() { return UIController::Instance().InGameUI(); }
  static Kestrune::Tumbleyard::UI::EndGameUI* EndScreen() { return UIController::Instance().EndGameUI(); }
  // A row of the match screen's prizes panel, and its amount.
  static engine::GameObject* PrizeRow(std::string_view row) {
    return MatchScreen()->Owner().Find("Panel/Win/" + std::string(row));
  }
  static std::string PrizeText(std::string_view row) {
    engine::GameObject* amount = PrizeRow(row) != nullptr ? PrizeRow(row)->Find("Amount") : nullptr;
    auto* label = amount != nullptr ? amount->GetComponent<engine::ui::Label>() : nullptr;
    return label != nullptr ? label->Text() : "no amount in the row " + std::string(row);
  }
  // Signs in and plays against the computer, up to the match's start; none when it never starts.
  GameController* StartComputerMatch() {
    SignInToLobby();
    Click("main-menu.main-menu-computer");
    Click("game-options.game-options-play");
    auto* controller = runtime->FindObjectOfType<GameController>(true);
    if (controller == nullptr || !RunUntil([controller] { return controller->Session().GameStarted(); }))
      return nullptr;
    return controller;
  }
  // Every analytics record so far for which the test holds.
  template <class Test>
  std::vector<nlohmann::json> AnalyticsRecords(Test test) const {
    std::ifstream in(folder / "analytics.jsonl");
    std::vector<nlohmann::json> found;
    for (std::string line; std::getline(in, line);) {
      auto record = nlohmann::json::parse(line, nullptr, false);
      if (record.is_object() && test(record)) found.push_back(record);
    }
    return found;
  }
  // The parameters of every named analytics event of that name so far.
  std::vector<nlohmann::json> NamedEvents(std::string_view name) const {
    std::vector<nlohmann::json> found;
    for (auto& record : AnalyticsRecords([name](const nlohmann::json& r) { return r.value("name", "") == name; })) {
      found.push_back(record["parameters"]);
    }
    return found;
  }
  // Who holds the turn, for a table that stood still.
  static std::string TurnHolder(GameController& controller) {
    auto* gameplay = controller.Gameplay();
    auto player = gameplay != nullptr ? gameplay->CurrentTurnPlayer() : nullptr;
    if (!player) return "nobody holds the turn";
    return "the turn is with " + player->Nickname() + (player->CanRoll() ? ", who may roll" : ", who may not roll");
  }
};

TEST_F(MatchLaunch, AComputerMatchPlaysToItsEndAndTheLobbyComesBack) {
  SignInToLobby();
  const std::int64_t coins = app::Game::Instance().PlayerCoins();
  Click("main-menu.main-menu-computer");
  Click("game-options.game-options-play");
  ASSERT_TRUE(RunUntil([] { return MatchScreen() != nullptr && MatchScreen()->IsShown(); }));
  auto* controller = runtime->FindObjectOfType<GameController>(true);
  ASSERT_NE(controller, nullptr);
  EXPECT_FALSE(Lobby()->IsShown());
  EXPECT_EQ(app::BGMusic::Instance().GetCurrentlyPlayingBGMusic(), "sounds/music-match") << "a match has its own music";

  // Two seats at the table of 15: the winner takes both stakes, and there is no second prize.
  EXPECT_EQ(PrizeText("First"), "Win 30");
  EXPECT_TRUE(PrizeRow("First")->ActiveSelf());
  EXPECT_FALSE(PrizeRow("Second")->ActiveSelf());

  ASSERT_TRUE(RunUntil([controller] { return controller->Session().GameStarted(); }));
  UIController::Instance().PowerUpInfo()->Show();  // left open through the match
  // The stake of a match on one device leaves the shown wallet, and comes back with the account's figure.
  EXPECT_EQ(app::Game::Instance().PlayerCoins(), coins - 15);
  EXPECT_THAT(NamedEvents("user-action"), ::testing::Contains(nlohmann::json{{"click", "gameoptions-play"}}));
  EXPECT_THAT(NamedEvents("in-game"), ::testing::Contains(nlohmann::json{
                                          {"type", "Computer"}, {"mode", "Classic"}, {"players", 2}, {"bet", 15}}));

  // Nobody taps: the seat played here rolls and moves on its turn clock, as a player who dawdles.
  // A match of dawdled turns takes some minutes of game time; an hour of it means the table stood still.
  ASSERT_TRUE(PlayUntil([] { return EndScreen() != nullptr && EndScreen()->IsShown(); }, std::chrono::hours(1)))
      << "game time: " << clock->Seconds() << " s; " << TurnHolder(*controller);
  EXPECT_FALSE(controller->Ranks().RankData.empty());
  EXPECT_GT(runtime->Local<platform::device::Vibrator>().Count(), 0) << "the player's turns buzz the phone";
  // The end is reported once, as the player's win or loss, and the prize as currency won.
  const std::vector<nlohmann::json> won = NamedEvents("game-won");
  const std::vector<nlohmann::json> lost = NamedEvents("game-lost");
  ASSERT_EQ(won.size() + lost.size(), 1U);
  const nlohmann::json& result = won.empty() ? lost.front() : won.front();
  EXPECT_EQ(result["type"], "Computer");
  EXPECT_EQ(result["mode"], "Classic");
  EXPECT_EQ(result["players"], 2);
  if (!lost.empty()) {
    EXPECT_EQ(lost.front()["rank"], 2);
  }
  EXPECT_EQ(AnalyticsRecords([](const nlohmann::json& r) {
              return r.value("kind", "") == "resource" && r.value("itemId", "") == "rank-reward" &&
                     r.value("flow", "") == "source" && r.value("currency", "") == "Gold";
            }).size(),
            1U);

  EndScreen()->OnClickLobby();
  ASSERT_TRUE(RunUntil([] { return Lobby()->IsShown() && !MatchScreen()->IsShown(); }));
  Steps(120);
  EXPECT_FALSE(UIController::Instance().PowerUpInfo()->IsShown()) << "a dialog of the match stays over the lobby";
  // A match against the computer is played for nothing.
  EXPECT_EQ(app::Game::Instance().PlayerCoins(), coins);
}

// A broken room link shows the rejoin on the overlay, attempt by attempt, and the board comes back
// free of it once the room answers again.
TEST_F(MatchLaunch, ABrokenLinkShowsTheRejoinUntilTheTableIsBack) {
  SignInToLobby();
  Click("main-menu.main-menu-computer");
  Click("game-options.game-options-play");
  ASSERT_TRUE(RunUntil([] { return MatchScreen() != nullptr && MatchScreen()->IsShown(); }));
  auto* controller = runtime->FindObjectOfType<GameController>(true);
  ASSERT_TRUE(RunUntil([controller] { return controller->Session().GameStarted(); }));
  const std::string reconnecting = VoxLocalization::GetValueOf("Reconnecting", true);
  auto* overlay = UIController::Instance().ConnectingOverlay();

  testing_support::StandInWorld::SetRoomsReachable(runtime->GetWorld(), false);
  world.SeverRoomLink(runtime->GetWorld());
  ASSERT_TRUE(RunUntil([controller] { return controller->Session().Reconnecting(); }));
  EXPECT_TRUE(overlay->IsShown());
  EXPECT_EQ(overlay->Message(), reconnecting + "...");
  EXPECT_THAT(
      NamedEvents("reconnecting"),
      ::testing::Contains(nlohmann::json{{"type", "Computer"}, {"mode", "Classic"}, {"players", 2}, {"bet", 15}}));
  ASSERT_TRUE(RunUntil([&] { return overlay->Message() == reconnecting + " 1/3..."; }));

  testing_support::StandInWorld::SetRoomsReachable(runtime->GetWorld(), true);
  ASSERT_TRUE(RunUntil([controller] { return !controller->Session().Reconnecting(); }));
  EXPECT_TRUE(controller->IsConnected());
  EXPECT_TRUE(RunUntil([overlay] { return !overlay->IsShown(); }));
  EXPECT_TRUE(MatchScreen()->IsShown());
}

// The overlay already stands for another wait (the shop's catalogue, say) when the link breaks: the
// rejoin shares it, and one hide must leave no entry of it for the back key.
TEST_F(MatchLaunch, ARejoinOverAnOverlayAlreadyUpLeavesOneBackKeyEntry) {
  GameController* controller = StartComputerMatch();
  ASSERT_NE(controller, nullptr);
  auto* overlay = UIController::Instance().ConnectingOverlay();
  const auto overlayEntries = [overlay] {
    return std::ranges::count_if(BackButtonHandler::WidgetList(),
                                 [overlay](const auto& e) { return e.Get() == overlay; });
  };
  ShowScreen(ScreenSlot::ConnectingOverlay);

  testing_support::StandInWorld::SetRoomsReachable(runtime->GetWorld(), false);
  world.SeverRoomLink(runtime->GetWorld());
  ASSERT_TRUE(RunUntil([controller] { return controller->Session().Reconnecting(); }));
  EXPECT_EQ(overlay->Message(), VoxLocalization::GetValueOf("Reconnecting", true) + "...");
  EXPECT_EQ(overlayEntries(), 1);
  HideScreen(ScreenSlot::ConnectingOverlay);
  EXPECT_EQ(overlayEntries(), 0);
}

// A message told during the match is drawn over the lobby that comes back, so the back key closes it
// before it reaches the lobby.
TEST_F(MatchLaunch, AMessageOfTheMatchKeepsTheBackKeyOverTheLobby) {
  SignInToLobby();
  Click("main-menu.main-menu-computer");
  Click("game-options.game-options-play");
  ASSERT_TRUE(RunUntil([] { return MatchScreen() != nullptr && MatchScreen()->IsShown(); }));
  auto* dialog = UIController::Instance().MessageDialog();
  dialog->SetDataAndShow("title", {}, "message", "OK", {}, {}, {}, true, false);
  ASSERT_TRUE(dialog->IsShown());

  MatchScreen()->OnClickExitToLobby();
  ASSERT_TRUE(RunUntil([] { return Lobby()->IsShown() && !MatchScreen()->IsShown(); }));
  ASSERT_TRUE(dialog->IsShown());
  ASSERT_FALSE(BackButtonHandler::WidgetList().empty());
  EXPECT_EQ(BackButtonHandler::WidgetList().back().Get(), dialog);
  BackButtonHandler::ProcessBackKey();
  EXPECT_TRUE(RunUntil([dialog] { return !dialog->IsShown(); }));
}

TEST_F(MatchLaunch, ATableThatCannotBeReachedLeavesTheBoardFreeForItsExitButton) {
  SignInToLobby();
  app::Game::Instance().Match()._joinTable(100, "no-such-table", 2, Kestrune::Ludo::Gameplay::GameType::Classic);
  auto* overlay = UIController::Instance().ConnectingOverlay();
  auto* dialog = UIController::Instance().MessageDialog();
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsShown(); })) << "the failure was never told";
  EXPECT_EQ(dialog->Message(), VoxLocalization::GetValueOf("connect_to_game_error", true));
  ASSERT_TRUE(RunUntil([overlay] { return !overlay->IsShown(); })) << "the overlay stays over the board";
  EXPECT_TRUE(MatchScreen()->IsShown());
}

TEST_F(MatchLaunch, TheMatchScreensRulesFollowTheTableAndItsChatButtonIsReported) {
  SignInToLobby();
  Click("main-menu.main-menu-computer");
  Choose("game-options.opt-master");
  Click("game-options.game-options-play");
  ASSERT_TRUE(RunUntil([] { return MatchScreen() != nullptr && MatchScreen()->IsShown(); }));
  auto* controller = runtime->FindObjectOfType<GameController>(true);
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(RunUntil([controller] { return controller->IsConnected(); }));
  // The options screen behind the board no longer names the variation at the table.
  Choose("game-options.opt-classic");

  MatchScreen()->OnClickGameRulesInfo();
  Steps(30);
  auto* rules = UIController::Instance().GameInfo<app::GameInfo>();
  ASSERT_TRUE(rules->IsShown());
  EXPECT_TRUE(rules->MasterTab());
  EXPECT_FALSE(rules->ClassicTab());

  MatchScreen()->OnClickOpenChat();
  EXPECT_THAT(NamedEvents("user-action"), ::testing::Contains(nlohmann::json{{"click", "ingame-chat"}}));
}

// A sign-in from the match's settings would bring the lobby, or the login screen, over a match that
// plays on beneath them, out of reach of the back key; the lobby's settings still offer it.
TEST_F(MatchLaunch, TheSettingsOfferTheSocialSignInOnlyInTheLobby) {
  SignInToLobby();
  auto* settings = UIController::Instance().SettingsUI<app::SettingsUI>();
  ASSERT_NE(settings, nullptr);
  engine::GameObject* social = runtime->Local<engine::SceneLibrary>().FindById("settings.settings-social");
  ASSERT_NE(social, nullptr);
  Click("main-menu.main-menu-computer");
  Click("game-options.game-options-play");
  ASSERT_TRUE(RunUntil([] { return MatchScreen() != nullptr && MatchScreen()->IsShown(); }));

  MatchScreen()->OnClickSettings();
  Steps(30);
  ASSERT_TRUE(settings->IsShown());
  EXPECT_FALSE(social->ActiveInHierarchy());
  settings->OnClickClose();
  MatchScreen()->OnClickExitToLobby();
  ASSERT_TRUE(RunUntil([] { return Lobby()->IsShown() && !MatchScreen()->IsShown(); }));

  Click("main-menu.main-menu-settings");
  ASSERT_TRUE(settings->IsShown());
  EXPECT_TRUE(social->ActiveInHierarchy());
}

// The seats of the match screen still show the first match's players when the second is launched, and
// so keep its computer seats alive past their engine: a roll they had scheduled must not reach it.
TEST_F(MatchLaunch, ALaunchOverAMatchInPlayLeavesItsComputerSeatsIdle) {
  GameController* controller = StartComputerMatch();
  ASSERT_NE(controller, nullptr);
  const auto computerToRoll = [controller] {
    auto player = controller->Gameplay()->CurrentTurnPlayer();
    return player != nullptr && player->IsBot() && player->CanRoll();
  };
  ASSERT_TRUE(PlayUntil(computerToRoll, std::chrono::minutes(5))) << TurnHolder(*controller);

  controller->ConnectToGame(Kestrune::Ludo::Gameplay::GameType::Classic, {}, 15, 2, false, false, "eu");
  EXPECT_TRUE(RunUntil([controller] { return controller->Session().GameStarted(); }));
}

}  // namespace
