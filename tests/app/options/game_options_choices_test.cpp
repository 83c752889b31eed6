/*
 * Checks how stake, seat count, team play and variation limit one another in the choices made
 * before a game. Two tests set the stakes by hand and need no configuration. The last one loads
 * the online configuration and enters the device's runtime scope, since each variation's stakes
 * come from there.
 */
#include "app/options/game_options_choices.h"

#include <gtest/gtest.h>

#include "app/support/online_config.h"
#include "support/stand_in/stand_in_world.h"
#include "toolbox/config/game_config.h"

namespace {

using app::GameOptionsChoices;
using Kestrune::Ludo::Gameplay::GameType;
using Kestrune::Ludo::Gameplay::MatchMode;

TEST(GameOptionsChoices, StakeStepsStayWithinTheList) {
  GameOptionsChoices choices;
  choices.SetAvailableBets({100});
  // Index 5 in a list of one is pulled back to 0, which is both the first and the last entry, so
  // neither step is possible.
  choices.SetCurrentBetIndex(5);
  EXPECT_EQ(choices.CurrentBetIndex(), 0);
  EXPECT_FALSE(choices.CanStepDown());
  EXPECT_FALSE(choices.CanStepUp());
  choices.SetAvailableBets({100, 500, 1000});
  choices.SetCurrentBetIndex(-4);
  EXPECT_EQ(choices.CurrentBetIndex(), 0);
  EXPECT_TRUE(choices.CanStepUp());
  EXPECT_FALSE(choices.CanStepDown());
  // Three presses on three stakes go from 0 to 1 to 2, and the third stays at 2.
  choices.OnClickBetPlus();
  choices.OnClickBetPlus();
  choices.OnClickBetPlus();
  EXPECT_EQ(choices.CurrentBetIndex(), 2);
  EXPECT_TRUE(choices.CanStepDown());
  EXPECT_FALSE(choices.CanStepUp());
  EXPECT_EQ(choices.PlayStake(MatchMode::Online), 1000);
  // Against the computer the stake is 15 whatever is selected, even with an empty list, where the
  // online stake is 0.
  EXPECT_EQ(choices.PlayStake(MatchMode::Computer), 15);
  choices.SetAvailableBets({});
  EXPECT_EQ(choices.PlayStake(MatchMode::Online), 0);
  EXPECT_EQ(choices.PlayStake(MatchMode::Computer), 15);
}

TEST(GameOptionsChoices, TeamPlayNeedsFourSeats) {
  GameOptionsChoices choices;
  choices.SetTeamPlayMode(true);
  EXPECT_EQ(choices.OfflinePlayers(), 4);
  choices.SetOfflinePlayers(4);
  EXPECT_TRUE(choices.TeamPlayMode());
  choices.SetOfflinePlayers(2);
  EXPECT_FALSE(choices.TeamPlayMode());
  EXPECT_EQ(choices.NameRows(), 2);
  choices.SetOfflinePlayers(3);  // three seats are not offered
  EXPECT_EQ(choices.OfflinePlayers(), 2);
}

TEST(GameOptionsChoices, EachVariationStartsAtItsFirstStakeAndAResetKeepsTheChoice) {
  testing_support::StandInWorld world;
  testing_support::OnlineDevice device{world};
  ASSERT_TRUE(app_testing::LoadOnlineConfig(device));
  engine::Runtime::Scope scope(device.runtime());
  const auto config = Kestrune::Tumbleyard::GameConfig::Config();
  GameOptionsChoices choices;
  choices.OnVariationChosen(GameType::Master);
  EXPECT_EQ(choices.AvailableBets(), config->GameOptions.Bets_Master);
  // The step, the team mode and the private stakes are all there for Reset to undo; only the
  // variation is kept, and its own stakes return.
  choices.OnClickBetPlus();
  choices.SetTeamPlayMode(true);
  choices.SetAvailableBets(config->GameOptions.Bets_Private);  // a challenge offers the private stakes
  choices.Reset();
  EXPECT_EQ(choices.CurrentVariation(), GameType::Master);
  EXPECT_EQ(choices.AvailableBets(), config->GameOptions.Bets_Master);
  EXPECT_EQ(choices.CurrentBetIndex(), 0);
  EXPECT_FALSE(choices.TeamPlayMode());
  // An unknown variation is ignored, and the one chosen before stands.
  choices.OnVariationChosen(GameType::Unknown);
  EXPECT_EQ(choices.CurrentVariation(), GameType::Master);
}

}  // namespace
