/*
 * Plays online matches between two simulated devices and checks chat, gem charges and recovery
 * from a lost room link. The fixture signs both devices in, seats them at one table and hands over
 * once both games have started. From there the tests act on one device's controller or widgets,
 * step both devices in lockstep through StepUntil, and read the result from the other device, the
 * shown wallet or the backend. Calls into a device are mostly made inside a scope on its runtime.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/controller/match_table.h"
#include "match/screens/character_emoticons.h"
#include "match/screens/in_game_chat.h"
#include "match/screens/player_ui.h"
#include "server/backend/backend.h"
#include "services/account/account_manager.h"
#include "wire/backend/player_keys.h"

namespace match_testing {
namespace {

constexpr double kFrame = 0.05;
constexpr int kHigh = 2;  // the position of the High choice in the power-up panel

// Two devices at one Online table, each with the match screen and its chat, against the stand-in
// services. The first device's person is played by the test; the second one plays by itself.
class PlayingTogether : public ::testing::Test {
 protected:
  void SetUp() override {
    for (std::uint64_t seed : {21, 22}) {
      tables.push_back(std::make_unique<MatchTable>(world, seed, lg::MatchMode::Online, MatchTable::Board::MatchScene));
    }
    // Account ids and balances are read just below, so both devices must have signed in first.
    ASSERT_TRUE(StepUntil([this] { return tables[0]->SignedIn() && tables[1]->SignedIn(); }));
    for (auto& table : tables) {
      table->account = AccountId(*table);
      // The shown wallet starts from the backend's balance, so a later charge can be checked
      // against the same starting figure on both sides.
      table->host.gems = ServerGems(table->account);
    }
    // With automatic tapping off, the first device acts only when a test taps or clicks for it;
    // the dropped-link test turns it on again.
    tables[0]->tapping = false;
    Connect(*tables[0]);
    // Ten frames, half a simulated second, pass between the two connects, so the first device's
    // request is under way before the second one asks for a table.
    for (int frame = 0; frame < 10; ++frame) StepAll();
    Connect(*tables[1]);
    ASSERT_TRUE(StepUntil([this] {
      return tables[0]->controller->Session().GameStarted() && tables[1]->controller->Session().GameStarted();
    }));
  }

  static void Connect(MatchTable& table) {
    engine::Runtime::Scope scope(table.device->runtime());
    table.controller->ShowInGame(false);
    table.Connect(lg::GameType::Classic, 2);
  }

  void StepAll() {
    for (auto& table : tables) table->Step(kFrame);
  }

  template <class Condition>
  bool StepUntil(Condition condition, double seconds = 120) {
    // The condition is tested before each step, so one that already holds costs no frame. Time is
    // simulated: the default 120 s at 0.05 s a frame is about 2400 steps of both devices. A
    // condition with side effects, such as the play lambda below, therefore runs once per frame.
    for (double t = 0; t < seconds; t += kFrame) {
      if (condition()) return true;
      StepAll();
    }
    // One more check after the last step, so a change made by the final frame still counts.
    return condition();
  }

  static std::string AccountId(MatchTable& table) {
    // LocalPlayer() takes no device argument; the scope decides whose account is read.
    engine::Runtime::Scope scope(table.device->runtime());
    return Kestrune::ToolBox::Accounts::AccountManager::LocalPlayer().Id();
  }

  std::int64_t ServerGems(const std::string& account) {
    std::int64_t gems = 0;
    // The lambda writes to a local by reference, so the balance is valid only because Serve has
    // run it by the time it returns.
    world.Backend().Serve([&](server::backend::BackendContext& context) {
      gems = context.wallet.Balances(account)[std::string(wire::backend::kGems)];
    });
    return gems;
  }

  static mt::UI::InGameChat& Chat(MatchTable& table) { return *table.controller->Screen().Chat(); }
  static mt::UI::PlayerUI& SeatOnScreen(MatchTable& table, int index) {
    return *table.controller->Screen().Screen()->Players().at(static_cast<std::size_t>(index));
  }
  // The seat that shows the other device's player.
  static int OtherSeat(MatchTable& table) {
    // Seat 0 is the device's own player, so the search starts at 1. With two players at the table
    // the first linked seat found is the opponent's; -1 means that none is linked.
    for (int index = 1; index < 4; ++index) {
      if (table.controller->Seat(index).LinkedPlayer()) return index;
    }
    return -1;
  }
  static int Sounds(const MatchTable& table, const std::string& key) {
    return static_cast<int>(std::count(table.host.sounds.begin(), table.host.sounds.end(), key));
  }

  // Declared before the tables, so it is destroyed after them; they are built on it and must not
  // outlive it.
  testing_support::StandInWorld world{testing_support::StandInWorldOptions{31}};
  std::vector<std::unique_ptr<MatchTable>> tables;
};

TEST_F(PlayingTogether, ChatMessagesReachBothDevicesAndShowAtTheSendersSeat) {
  MatchTable& first = *tables[0];
  MatchTable& second = *tables[1];
  {
    engine::Runtime::Scope scope(first.device->runtime());
    Chat(first).Show();
    // Forty characters: every device receives the first 32 and an ellipsis.
    Chat(first).InputField()->SetText("Good luck to both of you, have fun!!!!!");
    Chat(first).OnClickSendChatMessage();
    EXPECT_EQ(Chat(first).InputField()->Text(), "");
  }
  // The first 32 characters end inside the last word, which gives "Good luck to both of you, have
  // f...".
  const std::string cut = std::string("Good luck to both of you, have fun!!!!!").substr(0, 32) + "...";
  ASSERT_TRUE(StepUntil([&] { return !Chat(second).ChatHistoryDataList().empty(); }));
  EXPECT_EQ(Chat(second).ChatHistoryDataList().front().ChatMessage, cut);
  EXPECT_EQ(SeatOnScreen(second, OtherSeat(second)).ChatText(), cut);
  // The sender's own history fills through the same wait, and its text then shows at seat 0, not
  // at the seat used for the other player.
  ASSERT_TRUE(StepUntil([&] { return !Chat(first).ChatHistoryDataList().empty(); }));
  EXPECT_EQ(SeatOnScreen(first, 0).ChatText(), cut);

  std::int16_t sender = 0;
  {
    engine::Runtime::Scope scope(second.device->runtime());
    // Read on the sending device, because the receiver's figure is expected to follow the sender's
    // token type, not its own.
    sender = second.controller->Gameplay()->LocalPlayer()->TokenType();
    Chat(second).Show();
    ASSERT_EQ(Chat(second).EmoticonPresets().size(), mt::UI::kEmoticonKinds.size());
    // Index 1 ties the checks together: the preset clicked here, the "emo_love" text in the
    // history and the entry taken from CharacterEmoticons.
    Chat(second).OnEmoticonPresetClicked(Chat(second).EmoticonPresets().at(1));
  }
  ASSERT_TRUE(StepUntil([&] { return Chat(first).ChatHistoryDataList().size() == 2; }));
  EXPECT_EQ(Chat(first).ChatHistoryDataList().back().ChatMessage, "emo_love");
  {
    engine::Runtime::Scope scope(first.device->runtime());
    // The sender's character plays the emoticon at the sender's seat.
    const auto expected = mt::UI::CharacterEmoticons(sender == -1 ? 1 : sender).at(1);
    EXPECT_EQ(SeatOnScreen(first, OtherSeat(first)).EmoticonFigure()->Data(), expected);
  }
  ASSERT_TRUE(StepUntil([&] { return Chat(second).ChatHistoryDataList().size() == 2; }));
  for (MatchTable* table : {&first, &second}) {
    EXPECT_EQ(Sounds(*table, "chat-received"), 2) << "one sound for each message, the sender's own too";
  }
}

TEST_F(PlayingTogether, APowerUpAndAnUndoAreChargedOnceToTheBuyer) {
  MatchTable& first = *tables[0];
  const std::int64_t firstGems = ServerGems(first.account);
  const std::int64_t secondGems = ServerGems(tables[1]->account);
  // Seven gems cover one power-up at 2 and one undo at 5; with fewer the purchases below could not
  // both go through.
  ASSERT_GE(firstGems, 7);
  bool poweredUp = false;
  bool undone = false;
  double nextAction = 0;
  int poweredRoll = 0;
  // Called once per frame until the undo is counted. Each call first records results, then makes
  // at most one move, and only on the local player's turn.
  auto play = [&] {
    engine::Runtime::Scope scope(first.device->runtime());
    lg::GameplayManager& gameplay = *first.controller->Gameplay();
    std::shared_ptr<lg::Player> local = gameplay.LocalPlayer();
    // The first roll after the power-up is kept as soon as it appears, since a later undo or turn
    // can change the list. Zero means not read yet.
    if (poweredUp && poweredRoll == 0 && !local->DiceRolls().empty()) poweredRoll = local->DiceRolls().front();
    if (undone && local->UndoCount() == 1) return true;
    std::shared_ptr<lg::Player> current = gameplay.CurrentTurnPlayer();
    if (!current || current->Id() != local->Id() || first.device->clock().Seconds() < nextAction) return false;
    // Actions are spaced at least 0.4 s apart on the device clock, about eight frames, so the
    // screen can respond to one before the next.
    nextAction = first.device->clock().Seconds() + 0.4;
    mt::SeatSlot& seat = first.controller->Seat(0);
    // The seat may have been handed to the bot, which would then play in the test's place.
    if (seat.BotOn()) seat.SetBotOn(false);
    mt::UI::PlayerUI& widget = SeatOnScreen(first, 0);
    // The power-up is tried before a plain tap, because a tap could roll the dice and use up the
    // chance. The panel is opened, High is chosen, and the roll button then makes the purchase.
    if (seat.DiceInteractable() && !poweredUp) {
      widget.OnClickPowerUp();
      EXPECT_TRUE(widget.PowerUpUIShown());
      widget.PowerUpToggles().at(kHigh)->SetIsOn(true);
      widget.OnClickRollDice();
      poweredUp = true;
    } else if (widget.ReplayButtonVisible() && !undone) {
      widget.OnClickReplay();
      undone = true;
    } else {
      first.Tap();
    }
    return false;
  };
  ASSERT_TRUE(StepUntil(play, 900)) << "no roll could be undone";
  EXPECT_GE(poweredRoll, 4) << "a High power-up rolls 4, 5 or 6";
  {
    engine::Runtime::Scope scope(first.device->runtime());
    EXPECT_EQ(first.controller->Gameplay()->LocalPlayer()->PowerupsUsed(), 1);
  }
  // The first power-up costs 2 gems and the first undo 5: the player sees it at once, and the
  // backend charges the same once the match's events reach it.
  EXPECT_TRUE(StepUntil([&] { return first.host.gems == firstGems - 7; }, 10)) << first.host.gems;
  EXPECT_TRUE(StepUntil([&] { return ServerGems(first.account) == firstGems - 7; }, 10));
  // Another 5 s of play gives a repeated charge time to reach the backend; the equality checks
  // above would already have passed on the first one.
  for (int frame = 0; frame < 100; ++frame) StepAll();
  EXPECT_EQ(ServerGems(first.account), firstGems - 7) << "charged once";
  EXPECT_EQ(ServerGems(tables[1]->account), secondGems) << "the other player pays nothing";
  EXPECT_EQ(tables[1]->host.gems, secondGems);
}

// The second device loses its link for 8 s, within the room's time to live, while the first one
// plays on: it comes back as the same actor, with its own seat, and its board stands where the room
// says, the moves it missed included.
TEST_F(PlayingTogether, ADeviceThatDropsAndComesBackPlaysOnWithItsSeatAndTheRoomsBoard) {
  MatchTable& away = *tables[1];
  tables[0]->tapping = true;
  const std::int32_t actor = away.controller->Gameplay()->LocalPlayer()->Id();
  const engine::World& link = away.device->runtime().GetWorld();
  // Rooms are made unreachable before the link is cut, so that an immediate rejoin cannot succeed
  // and end the absence early.
  testing_support::StandInWorld::SetRoomsReachable(link, false);
  world.SeverRoomLink(link);
  ASSERT_TRUE(StepUntil([&] { return away.controller->Session().Reconnecting(); }, 5));
  // Taken after the cut, so a difference later proves that the first player moved while the other
  // device was away.
  const std::vector<std::int32_t> before = tables[0]->controller->Gameplay()->LocalPlayer()->Tokens();
  // A condition that is never true turns StepUntil into a plain wait of 8 s; its false result is
  // expected and ignored.
  StepUntil([] { return false; }, 8);
  ASSERT_NE(tables[0]->controller->Gameplay()->LocalPlayer()->Tokens(), before) << "nothing moved while it was away";
  testing_support::StandInWorld::SetRoomsReachable(link, true);
  ASSERT_TRUE(StepUntil([&] { return !away.controller->Session().Reconnecting(); }, 15));
  engine::Runtime::Scope scope(away.device->runtime());
  EXPECT_TRUE(away.controller->IsConnected());
  EXPECT_EQ(away.controller->Gameplay()->LocalPlayer()->Id(), actor);
  EXPECT_TRUE(away.controller->Seat(0).IsLinkedTo(*away.controller->Gameplay()->LocalPlayer()));
  // Pawns may still be travelling to their places after the rejoin, so the board is compared only
  // once it is at rest.
  ASSERT_TRUE(StepUntil([&] { return away.AtRest(); }, 10));
  EXPECT_EQ(away.Disagreements(), std::vector<std::string>{});
  // The corners nobody sits at keep their pawns out of sight.
  for (mt::SeatSlot& seat : away.controller->Seats()) {
    if (seat.LinkedPlayer()) continue;
    for (const auto* pawn : seat.Pawns()) EXPECT_FALSE(pawn->Owner().ActiveInHierarchy());
  }
}

// A player who gives up while the table is being rejoined leaves it for good: no attempt still
// scheduled takes the device back into the room.
TEST_F(PlayingTogether, APlayerWhoLeavesWhileRejoiningIsNotTakenBackToTheTable) {
  MatchTable& away = *tables[1];
  const engine::World& link = away.device->runtime().GetWorld();
  testing_support::StandInWorld::SetRoomsReachable(link, false);
  world.SeverRoomLink(link);
  ASSERT_TRUE(StepUntil([&] { return away.controller->Session().Reconnecting(); }, 5));
  {
    engine::Runtime::Scope scope(away.device->runtime());
    // The exit comes while the session is still reconnecting, and rooms become reachable only
    // afterwards, so a leftover attempt would have a room to get back into.
    away.controller->ExitAndShowLobby();
  }
  testing_support::StandInWorld::SetRoomsReachable(link, true);
  EXPECT_FALSE(away.controller->Session().Reconnecting());
  // A pass runs the full 15 s, since the wait ends early only if the device connects again.
  EXPECT_FALSE(StepUntil([&] { return away.controller->IsConnected(); }, 15)) << "a rejoin ran after the exit";
}

}  // namespace
}  // namespace match_testing
