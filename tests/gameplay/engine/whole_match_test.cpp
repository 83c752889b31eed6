// Whole matches of every variation, between devices that meet at the real room and backend code in
// this process: every device must agree on every event, position and rank, and the backend's balances
// must show each player's stake and reward.
#include <gtest/gtest.h>

#include <set>

#include "gameplay/support/table_rig.h"

namespace gameplay_testing {
namespace {

// The balance check at the end counts from this figure, so it has to equal what the rig's accounts
// hold before a match.
constexpr std::int64_t kStartingCoins = 25'000;
constexpr std::int32_t kBet = 100;

// Scenarios fill this by position, so a new field belongs at the end. {0, {}, 0, 4, 5} means no
// bots, no natives, no filling with bots, undoEvery 4 and powerUpEvery 5, while {} keeps every
// default.
struct DeviceSetup {
  int botsAtOnce = 0;
  std::vector<std::string> natives;
  double fillWithBotsAfter = 0;
  int undoEvery = 0;
  int powerUpEvery = 0;
};

struct Scenario {
  std::string name;
  lg::GameType type;
  std::uint8_t seats;
  lg::MatchMode mode;
  std::vector<DeviceSetup> devices;
  std::uint64_t seed = 1;
};

// GoogleTest prints a parameter through this operator, so a failure shows the scenario's name
// instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const Scenario& scenario) { return out << scenario.name; }

// rfind with position 0 can match only at the very start, so "UR" finds an event that begins with
// it and not one that holds it further on.
bool Has(const std::vector<std::string>& story, const std::string& prefix) {
  return std::any_of(story.begin(), story.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
}

class WholeMatchTest : public ::testing::TestWithParam<Scenario> {
 protected:
  // Only registers the devices; nobody sits down until the test body calls Seat().
  WholeMatchTest() : rig_(GetParam().seed) {
    const Scenario& s = GetParam();
    for (const DeviceSetup& d : s.devices) {
      rig_.Add(TableOptions{s.type, s.seats, kBet, s.mode == lg::MatchMode::Private, s.mode, d.botsAtOnce, d.natives,
                            d.fillWithBotsAfter, d.undoEvery, d.powerUpEvery});
    }
  }

  TableRig rig_;
};

TEST_P(WholeMatchTest, PlaysToTheEndAndEveryDeviceAgrees) {
  const Scenario& s = GetParam();
  rig_.Seat();
  // The bound keeps a stalled match from running forever. It is an assertion because the seats and
  // ranks read below are final only when every table has ended.
  ASSERT_TRUE(rig_.Run(6000, [&] { return rig_.Every([](HeadlessTable& t) { return t.Ended(); }); }))
      << "the match did not end; the first device saw " << rig_.Table(0).Story().size() << " events";
  rig_.Run(2);

  // One device serves as the reference: if each other device equals it, they all equal one
  // another.
  HeadlessTable& first = rig_.Table(0);
  std::map<lg::Corner, SeatView> seats = first.Seats();
  ASSERT_EQ(seats.size(), s.seats);
  for (std::size_t i = 1; i < rig_.Size(); ++i) {
    EXPECT_EQ(FirstDifference(rig_.Table(i).Story(), first.Story()), std::string())
        << "every device applies the same events in the same order";
    EXPECT_EQ(rig_.Table(i).Seats(), seats) << "and holds the same board";
    EXPECT_EQ(rig_.Table(i).Ranks(), first.Ranks());
  }
  // As many distinct ranks as seats, with lowest 1 and highest the seat count, leaves no gap or
  // tie: four seats must give exactly 1, 2, 3 and 4.
  std::set<int> ranks;
  for (const auto& [corner, rank] : first.Ranks()) ranks.insert(rank.first);
  EXPECT_EQ(ranks.size(), s.seats) << "every seat is ranked once";
  EXPECT_EQ(*ranks.begin(), 1);
  EXPECT_EQ(*ranks.rbegin(), s.seats);
  int finishers = 0;
  for (const auto& [corner, seat] : seats) {
    int home = static_cast<int>(std::count(seat.tokens.begin(), seat.tokens.end(), 58));
    // The last rank goes to the seat that never finished, so its home count is left unchecked. The
    // others must match exactly: a Quick seat stops at its first token home, the other variations
    // at the fourth.
    if (first.Ranks().at(corner).first < s.seats) {
      EXPECT_EQ(home, s.type == lg::GameType::Quick ? 1 : 4) << "a finisher has its tokens home";
      ++finishers;
    }
  }
  EXPECT_EQ(finishers, s.seats - 1);
  bool undoes = std::any_of(s.devices.begin(), s.devices.end(), [](const DeviceSetup& d) { return d.undoEvery > 0; });
  if (undoes) {
    EXPECT_TRUE(Has(first.Story(), "UR")) << "the undoing player undid a roll";
  }

  // All tables are told to shut down before any is waited for, since the shutdown completes only
  // while the rig runs.
  for (std::size_t i = 0; i < rig_.Size(); ++i) rig_.Table(i).Shutdown();
  ASSERT_TRUE(rig_.Run(30, [&] { return rig_.Every([](HeadlessTable& t) { return t.ShutDown(); }); }));
  rig_.World().SettleForwarded();
  // Computer and Local matches must leave the balance untouched.
  bool counts = s.mode == lg::MatchMode::Online || s.mode == lg::MatchMode::Private;
  for (std::size_t i = 0; i < rig_.Size(); ++i) {
    std::string account = rig_.Table(i).AccountId();
    auto seat =
        std::find_if(seats.begin(), seats.end(), [&](const auto& entry) { return entry.second.userId == account; });
    ASSERT_NE(seat, seats.end());
    auto [rank, reward] = first.Ranks().at(seat->first);
    // With two Classic seats and a bet of 100 the winner's reward is 200, so the winner ends on
    // 25,100 and the loser on 24,900.
    EXPECT_EQ(rig_.Coins(account), counts ? kStartingCoins - kBet + reward : kStartingCoins) << "rank " << rank;
  }
}

// The number closing each scenario is its seed. GoogleTest builds test names from the scenario
// names, so these must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Matches, WholeMatchTest,
    ::testing::Values(
        Scenario{"OnlineQuickTwoDevices", lg::GameType::Quick, 2, lg::MatchMode::Online, {{}, {}}, 3},
        Scenario{"ComputerClassicFour", lg::GameType::Classic, 4, lg::MatchMode::Computer, {{3, {}}}, 4},
        Scenario{"LocalMasterTwo", lg::GameType::Master, 2, lg::MatchMode::Local, {{0, {"Bea"}}}, 5},
        Scenario{"OnlineClassicFourDevices", lg::GameType::Classic, 4, lg::MatchMode::Online, {{}, {}, {}, {}}, 6},
        Scenario{"OnlineMasterFourWithBots", lg::GameType::Master, 4, lg::MatchMode::Online, {{0, {}, 2.0}, {}}, 7},
        Scenario{
            "PrivateQuickFourMixed", lg::GameType::Quick, 4, lg::MatchMode::Private, {{}, {0, {"Cleo"}}, {1, {}}}, 8},
        Scenario{"OnlineClassicTwoWithUndoAndPowerUps",
                 lg::GameType::Classic,
                 2,
                 lg::MatchMode::Online,
                 {{0, {}, 0, 4, 5}, {}},
                 9}),
    [](const ::testing::TestParamInfo<Scenario>& param) { return param.param.name; });

}  // namespace
}  // namespace gameplay_testing
