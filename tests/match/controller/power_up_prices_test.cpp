/*
 * Checks what power-ups and undos cost: the price steps themselves, how many power-ups a wallet
 * still covers, and that an undo in a local match is free. The wallet and local cases sign a table
 * in, connect it and step it frame by frame, then set or read the gems held by its host.
 */
#include <memory>

#include <gtest/gtest.h>

#include "match/controller/match_table.h"

namespace match_testing {
namespace {

constexpr double kFrame = 0.05;

// The default prices: power-ups 2, 5, 7, 12, 20; undos 5, 10, 25, 50, 100.
TEST(PowerUpPrices, RiseWithEachPurchaseAndHoldAtTheLast) {
  engine::Runtime runtime{engine::World{}};
  engine::Runtime::Scope scope(runtime);
  EXPECT_EQ(mt::PowerUps::getGemsNeededToPowerUp(0), 2);
  EXPECT_EQ(mt::PowerUps::getGemsNeededToPowerUp(3), 12);
  EXPECT_EQ(mt::PowerUps::getGemsNeededToPowerUp(4), 20);
  // The argument counts earlier purchases from zero, so 4 is already the last step and 9 stays at
  // 20.
  EXPECT_EQ(mt::PowerUps::getGemsNeededToPowerUp(9), 20);
  EXPECT_EQ(mt::PowerUps::getGemsNeededToRollUndone(0), 5);
  EXPECT_EQ(mt::PowerUps::getGemsNeededToRollUndone(5), 100);
}

// The gems in the wallet, the power-ups already bought, and how many more the panel should offer.
struct LeftCase {
  std::int64_t gems;
  std::int16_t used;
  std::int64_t left;
};

class PowerUpsLeft : public ::testing::TestWithParam<LeftCase> {};

// Counted from the next price, so that the panel never offers what the player cannot pay for.
TEST_P(PowerUpsLeft, CountsThePricesStillToComeThatTheGemsCover) {
  const LeftCase& match = GetParam();
  testing_support::StandInWorld world(testing_support::StandInWorldOptions{3});
  MatchTable table(world, 5, lg::MatchMode::Computer);
  for (int frame = 0; frame < 600 && !table.SignedIn(); ++frame) table.Step(kFrame);
  ASSERT_TRUE(table.SignedIn());
  table.Connect(lg::GameType::Classic, 2);
  for (int frame = 0; frame < 600 && !table.controller->Session().GameStarted(); ++frame) table.Step(kFrame);
  engine::Runtime::Scope scope(table.device->runtime());
  // No frame runs between setting these values and asking for the count, so play cannot change
  // either of them.
  table.host.gems = match.gems;
  table.controller->Gameplay()->LocalPlayer()->SetPowerupsUsed(match.used);
  EXPECT_EQ(table.controller->Purchases().getRemaningToPowerUps(), match.left);
}

// All five prices add up to 46, so 46 gems cover five; 45 pay for four (26) and leave 19, short of
// the last 20. After three purchases 12 and 20 remain: 32 gems buy both, 31 only the first. After
// five the count is zero whatever the wallet holds, although the price lookup still answers 20.
INSTANTIATE_TEST_SUITE_P(DefaultPrices, PowerUpsLeft,
                         ::testing::Values(LeftCase{46, 0, 5}, LeftCase{45, 0, 4}, LeftCase{1, 0, 0},
                                           // 12 is next: 8 gems buy none, though 2 + 5 would fit.
                                           LeftCase{8, 3, 0}, LeftCase{32, 3, 2}, LeftCase{31, 3, 1},
                                           LeftCase{500, 5, 0}));

// On one device the players share, an undo costs nothing.
TEST(LocalMatchUndo, ChargesNoGems) {
  testing_support::StandInWorld world(testing_support::StandInWorldOptions{4});
  MatchTable table(world, 6, lg::MatchMode::Local);
  // The test taps by itself below; automatic taps could move a pawn before the undo is tried.
  table.tapping = false;
  table.host.gems = 100;
  for (int frame = 0; frame < 600 && !table.SignedIn(); ++frame) table.Step(kFrame);
  ASSERT_TRUE(table.SignedIn());
  table.Connect(lg::GameType::Classic, 2);
  bool undone = false;
  double nextTap = 0;
  for (double t = 0; t < 600 && !undone; t += kFrame) {
    table.Step(kFrame);
    engine::Runtime::Scope scope(table.device->runtime());
    std::shared_ptr<lg::Player> current = table.controller->Gameplay()->CurrentTurnPlayer();
    if (!table.controller->Session().GameStarted() || !current || t < nextTap) continue;
    nextTap = t + 0.4;
    // An undo is tried only when the player has rolled, cannot roll again and has a move to make,
    // which is the pause before a pawn is chosen.
    if (current->CanUndoRoll() && current->HasRolls() && !current->CanRoll() &&
        table.controller->Gameplay()->isMoveAvailable(*current)) {
      table.controller->Purchases()._OnClickLocalPlayerUndoRollDice();
      undone = true;
    } else {
      table.Tap();
    }
  }
  ASSERT_TRUE(undone);
  // Two more seconds let the undo finish, and would let a late charge show.
  for (int frame = 0; frame < 40; ++frame) table.Step(kFrame);
  engine::Runtime::Scope scope(table.device->runtime());
  int undos = 0;
  // Whoever was on turn made the undo, so the counts of all players are added up.
  for (const auto& player : table.controller->Gameplay()->Players()) undos += player->UndoCount();
  EXPECT_EQ(undos, 1);
  EXPECT_EQ(table.host.gems, 100);
}

}  // namespace
}  // namespace match_testing
