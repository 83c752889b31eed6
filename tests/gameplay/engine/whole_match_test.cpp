// Whole matches of every variation, between devices that meet at the real room and backend code in
// this process: every device must agree on every event, position and rank, and the backend's balances
// must show each player's stake and reward.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "gameplay/support/headless_table.h"
#include "server/backend/backend.h"
#include "server/backend/backend_context.h"
#include "support/stand_in/stand_in_world.h"
#include "wire/backend/player_keys.h"

namespace gameplay_testing {
namespace {

using testing_support::OnlineDevice;
using testing_support::StandInWorld;

constexpr std::int64_t kStartingCoins = 25'000;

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

std::ostream& operator<<(std::ostream& out, const Scenario& scenario) { return out << scenario.name; }

// Where two devices' stories part, with what came just before; empty when they agree.
std::string FirstDifference(const std::vector<std::string>& one, const std::vector<std::string>& two) {
  std::size_t at = 0;
  while (at < one.size() && at < two.size() && one[at] == two[at]) ++at;
  if (at == one.size() && at == two.size()) return {};
  std::string text = "at event " + std::to_string(at) + ":";
  for (std::size_t i = at > 6 ? at - 6 : 0; i < at + 4; ++i) {
    text += " [" + (i < one.size() ? one[i] : std::string("-")) + " / " + (i < two.size() ? two[i] : std::string("-")) +
            "]";
  }
  return text;
}

class WholeMatchTest : public ::testing::TestWithParam<Scenario> {
 protected:
  void SetUp() override {
    const Scenario& s = GetParam();
    world_ = std::make_unique<StandInWorld>(testing_support::StandInWorldOptions{s.seed, 5, 40, "DE"});
    for (std::size_t i = 0; i < s.devices.size(); ++i) {
      const DeviceSetup& d = s.devices[i];
      TableOptions options{s.type,      s.seats,       100,       s.mode == lg::MatchMode::Private,
                           s.mode,      d.botsAtOnce,  d.natives, d.fillWithBotsAfter,
                           d.undoEvery, d.powerUpEvery};
      devices_.push_back(std::make_unique<OnlineDevice>(*world_, s.seed * 10 + i));
      tables_.push_back(
          std::make_unique<HeadlessTable>(*devices_.back(), s.name + "-device-" + std::to_string(i), options));
    }
  }

  std::vector<std::pair<OnlineDevice*, HeadlessTable*>> All() {
    std::vector<std::pair<OnlineDevice*, HeadlessTable*>> all;
    for (std::size_t i = 0; i < tables_.size(); ++i) all.emplace_back(devices_[i].get(), tables_[i].get());
    return all;
  }
  bool Every(const std::function<bool(HeadlessTable&)>& test) {
    return std::all_of(tables_.begin(), tables_.end(), [&](const auto& table) { return test(*table); });
  }
  // The first device opens the table; the others come once it stands, by its name when it is private.
  void Seat() {
    tables_[0]->Start();
    ASSERT_TRUE(RunTables(All(), 30, [&] { return tables_[0]->Initialized(); })) << "the first seat never got in";
    std::string room;
    {
      engine::Runtime::Scope scope(devices_[0]->runtime());
      room = GetParam().mode == lg::MatchMode::Private ? tables_[0]->Engine()->CurrentRoom()->Name() : std::string();
    }
    for (std::size_t i = 1; i < tables_.size(); ++i) {
      // Each engine draws its dice from the second it starts in: the devices start a little apart.
      RunTables(All(), 1.0, [] { return false; });
      tables_[i]->Start(room);
      ASSERT_TRUE(RunTables(All(), 30, [&] { return tables_[i]->Initialized(); })) << "device " << i;
    }
  }
  std::int64_t Coins(const std::string& account) {
    std::int64_t coins = -1;
    world_->Backend().Serve([&](server::backend::BackendContext& context) {
      auto balances = context.wallet.Balances(account);
      auto found = balances.find(std::string(wire::backend::kCoins));
      coins = found == balances.end() ? -1 : found->second;
    });
    return coins;
  }

  std::unique_ptr<StandInWorld> world_;
  std::vector<std::unique_ptr<OnlineDevice>> devices_;
  std::vector<std::unique_ptr<HeadlessTable>> tables_;
};

TEST_P(WholeMatchTest, PlaysToTheEndAndEveryDeviceAgrees) {
  const Scenario& s = GetParam();
  Seat();
  ASSERT_TRUE(RunTables(All(), 6000, [&] { return Every([](HeadlessTable& t) { return t.Ended(); }); }))
      << "the match did not end; the first device saw " << tables_[0]->Story().size() << " events";
  RunTables(All(), 2, [] { return false; });

  const HeadlessTable& first = *tables_[0];
  std::map<lg::Corner, SeatView> seats = first.Seats();
  ASSERT_EQ(seats.size(), s.seats);
  for (const auto& table : tables_) {
    EXPECT_EQ(FirstDifference(table->Story(), first.Story()), std::string())
        << "every device applies the same events in the same order";
    EXPECT_EQ(table->Seats(), seats) << "and holds the same board";
    EXPECT_EQ(table->Ranks(), first.Ranks());
  }
  std::set<int> ranks;
  for (const auto& [corner, rank] : first.Ranks()) ranks.insert(rank.first);
  EXPECT_EQ(ranks.size(), s.seats) << "every seat is ranked once";
  EXPECT_EQ(*ranks.begin(), 1);
  EXPECT_EQ(*ranks.rbegin(), s.seats);
  int winners = 0;
  for (const auto& [corner, seat] : seats) {
    int home = static_cast<int>(std::count(seat.tokens.begin(), seat.tokens.end(), 58));
    if (first.Ranks().at(corner).first < s.seats) {
      EXPECT_EQ(home, s.type == lg::GameType::Quick ? 1 : 4) << "a finisher has its tokens home";
      ++winners;
    }
  }
  EXPECT_EQ(winners, s.seats - 1);
  bool undoes = std::any_of(s.devices.begin(), s.devices.end(), [](const DeviceSetup& d) { return d.undoEvery > 0; });
  if (undoes) {
    auto undone = std::find_if(first.Story().begin(), first.Story().end(),
                               [](const std::string& e) { return e.rfind("UR", 0) == 0; });
    EXPECT_NE(undone, first.Story().end()) << "the undoing player undid a roll";
  }

  for (auto& table : tables_) table->Shutdown();
  ASSERT_TRUE(RunTables(All(), 30, [&] { return Every([](HeadlessTable& t) { return t.ShutDown(); }); }));
  world_->SettleForwarded();
  bool counts = s.mode == lg::MatchMode::Online || s.mode == lg::MatchMode::Private;
  for (const auto& table : tables_) {
    std::string account = table->Account().Id();
    auto seat =
        std::find_if(seats.begin(), seats.end(), [&](const auto& entry) { return entry.second.userId == account; });
    ASSERT_NE(seat, seats.end());
    std::int64_t reward = first.Ranks().at(seat->first).second;
    EXPECT_EQ(Coins(account), counts ? kStartingCoins - 100 + reward : kStartingCoins)
        << "rank " << first.Ranks().at(seat->first).first;
  }
}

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
