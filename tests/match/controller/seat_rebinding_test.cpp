#include <array>
#include <memory>

#include <gtest/gtest.h>

#include "match/controller/match_table.h"

namespace match_testing {
namespace {

// A four-seat table in play, where the seat opposite the device's player also shows a seat of this
// device that was still on its way in when the table was seated (a computer seat of the bot fill
// that found the room full), as it does when a dropped player was away at the seating.
class SeatRebinding : public ::testing::Test {
 protected:
  void SetUp() override {
    table = std::make_unique<MatchTable>(world, 31, lg::MatchMode::Computer);
    table->tapping = false;
    ASSERT_TRUE(table->StartPlay(lg::GameType::Classic, 4));
    engine::Runtime::Scope scope(table->device->runtime());
    opposite = Opposite().LinkedPlayer();
    ASSERT_TRUE(opposite);
    latecomer = lg::Player::create(*table->controller->Gameplay(), lg::PlayerType::Remote, nullptr, nullptr);
    latecomer->SetId(-7);
    Opposite().SetLinkedPlayer(latecomer);
  }

  mt::SeatSlot& Opposite() { return table->controller->Seat(2); }

  testing_support::StandInWorld world{testing_support::StandInWorldOptions{31}};
  std::unique_ptr<MatchTable> table;
  std::shared_ptr<lg::Player> opposite;
  std::shared_ptr<lg::Player> latecomer;
};

TEST_F(SeatRebinding, APlayerBackAfterTheSeatingTakesTheSeatOfItsCorner) {
  engine::Runtime::Scope scope(table->device->runtime());
  // Seats 1 and 3 are taken, so the order of joining alone would find no seat for it.
  table->controller->Binding()._onPlayerJoined(*opposite, true);
  EXPECT_TRUE(Opposite().IsLinkedTo(*opposite));
  EXPECT_TRUE(table->seats[2]->shown);
  EXPECT_EQ(table->seats[2]->name, opposite->Nickname());
  EXPECT_EQ(&table->controller->Binding()._getUIPlayerForPlayer(*opposite), &Opposite());
}

TEST_F(SeatRebinding, ASeatOfThisDeviceThatFailsToEnterGivesUpItsWidget) {
  engine::Runtime::Scope scope(table->device->runtime());
  table->controller->Binding()._onPlayerJoined(*latecomer, false);
  EXPECT_FALSE(Opposite().LinkedPlayer());
  EXPECT_FALSE(table->seats[2]->shown) << "once play has begun an empty seat is hidden";
  // The player of that corner, back later, finds the seat free.
  table->controller->Binding()._onPlayerJoined(*opposite, true);
  EXPECT_TRUE(Opposite().IsLinkedTo(*opposite));
  EXPECT_TRUE(table->seats[2]->shown);
}

TEST_F(SeatRebinding, ASeatStillOnItsWayInAtTheSeatingTakesNoSeatFromAPlayerWithACorner) {
  engine::Runtime::Scope scope(table->device->runtime());
  table->controller->Binding()._onPlayerJoined(*opposite, true);
  std::array<std::shared_ptr<lg::Player>, 4> seated;
  for (int index = 0; index < 4; ++index) seated[index] = table->controller->Seat(index).LinkedPlayer();
  // A computer seat of the bot fill that has no corner, because the table was seated without it.
  table->controller->Gameplay()->addBot();
  table->controller->Binding().PreparePlayers(false);
  for (int index = 0; index < 4; ++index) {
    EXPECT_EQ(table->controller->Seat(index).LinkedPlayer().get(), seated[index].get()) << "seat " << index;
  }
}

}  // namespace
}  // namespace match_testing
