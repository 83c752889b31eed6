#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "match/controller/match_table.h"
#include "match/screens/end_game_ui.h"
#include "match/screens/rank_item_ui.h"

namespace match_testing {
namespace {

struct MatchCase {
  const char* name;
  lg::MatchMode mode;
  lg::GameType type;
  std::uint8_t seats;
  int devices;
};

constexpr double kFrame = 0.05;
// Simulated seconds. Without a kill a Quick or Master seat may not enter its home column, so a match
// between cautious players can circle for long; one that runs past this has stalled.
constexpr double kLimit = 7200;
// Pawns may lag their engine positions while a step across the board settles, never for longer.
constexpr double kLongestDisagreement = 1.5;

class WholeMatch : public ::testing::TestWithParam<MatchCase> {};

// Plays until every device shows its end screen and has gone back to the lobby through it.
bool PlayToLobby(std::vector<std::unique_ptr<MatchTable>>& tables, const MatchCase& match) {
  std::vector<bool> connected(tables.size(), false);
  for (double t = 0; t < kLimit; t += kFrame) {
    bool everyoneBack = true;
    for (std::size_t i = 0; i < tables.size(); ++i) {
      MatchTable& table = *tables[i];
      table.Step(kFrame);
      // The other devices arrive a little later, so that they find the first one's table.
      if (!connected[i] && table.SignedIn() && t >= 0.5 * static_cast<double>(i)) {
        connected[i] = true;
        table.Connect(match.type, match.seats);
      }
      if (!table.host.endRows.empty() && !table.controller->Ranks().RankData.empty() &&
          table.host.returnsToLobby == 0) {
        engine::Runtime::Scope scope(table.device->runtime());
        table.controller->ExitAndShowLobby();  // the end screen's lobby button
      }
      everyoneBack = everyoneBack && table.host.returnsToLobby > 0;
    }
    if (everyoneBack) return true;
  }
  return false;
}

TEST_P(WholeMatch, EndsWithTheBoardInStepAndEveryKillShownOnce) {
  const MatchCase& match = GetParam();
  testing_support::StandInWorld world(testing_support::StandInWorldOptions{7});
  std::vector<std::unique_ptr<MatchTable>> tables;
  tables.reserve(static_cast<std::size_t>(match.devices));
  for (int device = 0; device < match.devices; ++device) {
    tables.push_back(std::make_unique<MatchTable>(world, 11 + static_cast<std::uint64_t>(device), match.mode));
  }
  ASSERT_TRUE(PlayToLobby(tables, match)) << "the match did not come to an end";
  // A device whose player has finished leaves the table, so it sees the kills up to then: its list
  // is where the longest list begins.
  const std::vector<std::string>* allKills = &tables.front()->killsSeen;
  for (const auto& table : tables) {
    if (table->killsSeen.size() > allKills->size()) allKills = &table->killsSeen;
  }
  for (std::size_t i = 0; i < tables.size(); ++i) {
    MatchTable& table = *tables[i];
    SCOPED_TRACE("device " + std::to_string(i));
    EXPECT_LT(table.worstDisagreement, kLongestDisagreement)
        << (table.lastDisagreement.empty() ? "" : table.lastDisagreement.front());
    EXPECT_EQ(table.controller->Events().KillsShown(), table.killsRaised);
    EXPECT_TRUE(std::equal(table.killsSeen.begin(), table.killsSeen.end(), allKills->begin()))
        << "devices of one table saw different kills";
    ASSERT_FALSE(table.host.endRows.empty());
    EXPECT_EQ(table.host.endRows.front().Rank, 1);
    const bool won = table.controller->Binding().IsLocalPlayer(*table.host.endRows.front().Player);
    EXPECT_EQ(table.host.ratingAsks, won ? 1 : 0) << "only a win may ask for a rating";
    EXPECT_GE(table.seats[0]->rankingBursts, 1) << "the experience of the player's ranking shows at the seat";
    EXPECT_GT(table.seats[0]->buzzingRingsWithoutArrow, 0) << "the time to choose a move warns the player too";
    EXPECT_EQ(table.host.returnsToLobby, 1);
    EXPECT_TRUE(table.host.errors.empty()) << table.host.errors.front();
    EXPECT_EQ(table.host.coins, 1000 - 100) << "the stake leaves the shown wallet once";
  }
}

INSTANTIATE_TEST_SUITE_P(
    ModesAndVariations, WholeMatch,
    ::testing::Values(MatchCase{"ComputerClassicTwo", lg::MatchMode::Computer, lg::GameType::Classic, 2, 1},
                      MatchCase{"ComputerMasterFour", lg::MatchMode::Computer, lg::GameType::Master, 4, 1},
                      MatchCase{"LocalQuickFour", lg::MatchMode::Local, lg::GameType::Quick, 4, 1},
                      MatchCase{"LocalMasterTwo", lg::MatchMode::Local, lg::GameType::Master, 2, 1},
                      MatchCase{"OnlineClassicTwoDevices", lg::MatchMode::Online, lg::GameType::Classic, 2, 2},
                      MatchCase{"OnlineMasterFour", lg::MatchMode::Online, lg::GameType::Master, 4, 2},
                      MatchCase{"OnlineClassicFour", lg::MatchMode::Online, lg::GameType::Classic, 4, 2},
                      MatchCase{"OnlineQuickTwoDevices", lg::MatchMode::Online, lg::GameType::Quick, 2, 2},
                      MatchCase{"OnlineQuickFourOneDevice", lg::MatchMode::Online, lg::GameType::Quick, 4, 1}),
    [](const ::testing::TestParamInfo<MatchCase>& param) { return std::string(param.param.name); });

// The match scene as the game loads it: its controller drives the seats, the dice and the pawns, and
// the end screen shows the ranking.
TEST(MatchOnScene, AComputerMatchEndsOnTheEndScreenWithThePawnsWhereTheRulesSay) {
  testing_support::StandInWorld world(testing_support::StandInWorldOptions{7});
  MatchTable table(world, 11, lg::MatchMode::Computer, MatchTable::Board::MatchScene);
  Kestrune::Tumbleyard::UI::EndGameUI* endScreen = nullptr;
  bool connected = false;
  bool homeBurst = false;
  for (double t = 0; t < kLimit && (endScreen == nullptr || !endScreen->IsShown() || !table.AtRest()); t += kFrame) {
    table.Step(kFrame);
    if (connected)
      homeBurst = homeBurst || table.controller->Screen().Screen()->PawnToHomeParticleEffect()->ActiveSelf();
    if (!connected && table.SignedIn()) {
      connected = true;
      table.Connect(lg::GameType::Classic, 4);
      endScreen = table.controller->Screen().EndScreen();
    }
  }
  ASSERT_NE(endScreen, nullptr);
  ASSERT_TRUE(endScreen->IsShown()) << "the match did not come to an end";
  EXPECT_TRUE(homeBurst) << "no pawn's arrival home was celebrated";
  EXPECT_TRUE(table.Disagreements().empty()) << table.Disagreements().front();
  EXPECT_LT(table.worstDisagreement, kLongestDisagreement)
      << (table.lastDisagreement.empty() ? "" : table.lastDisagreement.front());
  EXPECT_EQ(table.controller->Events().KillsShown(), table.killsRaised);

  const std::vector<mt::RankingData>& ranks = table.controller->Ranks().RankData;
  std::vector<Kestrune::Tumbleyard::UI::RankItemUI*> rows = endScreen->RankEntries();
  ASSERT_FALSE(ranks.empty());
  ASSERT_GE(rows.size(), ranks.size());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    bool ranked = row < ranks.size() && ranks[row].Rank == static_cast<int>(row) + 1;
    EXPECT_EQ(rows[row]->Owner().ActiveSelf(), ranked) << "row " << row;
    if (ranked) {
      EXPECT_EQ(rows[row]->Name(), ranks[row].Player->Nickname()) << "row " << row;
      const bool own = ranks[row].Player->IsLocal() && !ranks[row].Player->IsBot();
      EXPECT_EQ(rows[row]->Owner().Find("Own")->ActiveSelf(), own) << "only the player's own row is marked";
    }
  }

  {
    engine::Runtime::Scope scope(table.device->runtime());
    endScreen->OnClickLobby();
  }
  table.device->Run(2.0);
  EXPECT_EQ(table.host.returnsToLobby, 1);
  EXPECT_FALSE(endScreen->IsShown());
}

}  // namespace
}  // namespace match_testing
