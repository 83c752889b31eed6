#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "match/board/ludo_path_object_controller.h"
#include "match/controller/match_table.h"

namespace match_testing {
namespace {

constexpr double kFrame = 0.05;
constexpr double kLongestKill = 5.0;

struct WaitingPawn {
  const char* name;
  int mirrored;  // the engine position the pawn mirrors when the kill comes up
};

// A Quick table in play, where the device's player has a pawn on the extra square: it circles the
// board until the seat's first kill lets it into its home column.
class HomeLock : public ::testing::TestWithParam<WaitingPawn> {
 protected:
  void SetUp() override {
    table = std::make_unique<MatchTable>(world, 41, lg::MatchMode::Computer);
    table->tapping = false;
    ASSERT_TRUE(table->StartPlay(lg::GameType::Quick, 2));
  }

  testing_support::StandInWorld world{testing_support::StandInWorldOptions{41}};
  std::unique_ptr<MatchTable> table;
};

TEST_P(HomeLock, AKillThatLiftsItStepsThePawnOnTheExtraSquareIntoTheHomeColumn) {
  engine::Runtime::Scope scope(table->device->runtime());
  mt::SeatSlot& seat = table->controller->Seat(0);
  std::shared_ptr<lg::Player> attacker = seat.LinkedPlayer();
  std::shared_ptr<lg::Player> victim = table->controller->Seat(2).LinkedPlayer();
  ASSERT_TRUE(attacker && victim);
  ASSERT_TRUE(seat.HomeLock());
  Kestrune::Tumbleyard::UI::LudoPawnController* pawn = seat.Pawn(0);
  pawn->moveBySteps(52, false, true, nullptr);
  ASSERT_EQ(pawn->getCurrentLudoPathObjectController(), pawn->cellForPosition(52, true)) << "on the extra square";
  pawn->SetPosition(GetParam().mirrored);

  table->controller->Events()._onKillToken(*attacker, 1, *victim, 0);
  for (double t = 0; t < kLongestKill && !table->AtRest(); t += kFrame) table->Step(kFrame);

  ASSERT_TRUE(table->AtRest());
  EXPECT_FALSE(seat.HomeLock());
  EXPECT_EQ(pawn->getCurrentLudoPathObjectController(), pawn->cellForPosition(52, false))
      << "on the first square of the home column";
}

INSTANTIATE_TEST_SUITE_P(
    Kills, HomeLock,
    ::testing::Values(WaitingPawn{"WhileItWaits", 52},
                      // Its next move, into the home column, has come in and waits behind the kill.
                      WaitingPawn{"WithItsNextMoveIn", 55}),
    [](const ::testing::TestParamInfo<WaitingPawn>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace match_testing
