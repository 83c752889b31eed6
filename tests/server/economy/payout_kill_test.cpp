#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/backend/backend.h"
#include "server/backend/backend_context.h"
#include "server/economy/account_book.h"
#include "server/store/database.h"
#include "support/killed_child.h"

namespace {

using server::economy::AccountBook;
using server::economy::Reward;
using server::economy::Stake;

constexpr std::int64_t kStartingCoins = 100'000;
constexpr std::int64_t kStake = 5;
constexpr std::int64_t kReward = 10;

// The server's backend over a database file that outlives it, as the server program opens it on each start.
class ServerOnDisk {
 public:
  explicit ServerOnDisk(const std::filesystem::path& file) : database_(server::store::Database::Open(file)) {
    auto settings = server::backend::SystemBackendSettings();
    settings.startingCoins = kStartingCoins;
    backend_ = std::make_unique<server::backend::Backend>(*database_, server::backend::Catalogue(), settings);
  }

  std::string SignIn(const std::string& device) {
    const nlohmann::json body = {{"TitleId", "tumbleyard"}, {"DeviceId", device}, {"CreateAccount", true}};
    const auto reply = backend_->Handle({"/Client/LoginWithDevice", "", body.dump()});
    return nlohmann::json::parse(reply.body)["Data"].value("PlayFabId", "");
  }
  // Match n: the loser's stake, then the winner's reward, each its own change as the rooms forward them.
  void PayMatch(std::int64_t match, const std::string& winner, const std::string& loser) {
    const std::string source = "match-" + std::to_string(match);
    backend_->Serve([&](server::backend::BackendContext& context) {
      AccountBook(context).Apply(Stake{loser, kStake, 2, source + "/stake"});
      AccountBook(context).Apply(Reward{winner, kReward, 1, 2, source + "/reward"});
    });
  }
  std::int64_t Coins(const std::string& account) {
    std::int64_t coins = 0;
    backend_->Serve([&](server::backend::BackendContext& context) { coins = context.wallet.Balances(account)["CO"]; });
    return coins;
  }
  std::int32_t Statistic(const std::string& account, const std::string& name) {
    std::int32_t value = 0;
    backend_->Serve([&](server::backend::BackendContext& context) { value = context.data.Statistics(account)[name]; });
    return value;
  }

 private:
  std::unique_ptr<server::store::Database> database_;
  std::unique_ptr<server::backend::Backend> backend_;
};

// The server killed at any moment while it pays out matches, again and again: on each start after it
// every balance moved together with the statistics of its change, and no confirmed match is lost.
TEST(PayoutKill, AKillWhilePayingLosesNoConfirmedChangeAndSplitsNone) {
  const auto folder = std::filesystem::temp_directory_path() / ("payout-kill-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto file = folder / "backend.sqlite";
  std::string winner;
  std::string loser;
  {
    ServerOnDisk server(file);
    winner = server.SignIn("winner");
    loser = server.SignIn("loser");
  }
  ASSERT_FALSE(winner.empty());
  ASSERT_FALSE(loser.empty());

  std::int64_t confirmed = 0;
  for (std::uint64_t round = 1; round <= 12; ++round) {
    const auto payForever = [&](const testing_support::ReportStep& paid) {
      ServerOnDisk server(file);
      for (std::int64_t match = confirmed + 1;; ++match) {
        server.PayMatch(match, winner, loser);
        paid(match);
      }
    };
    const auto killed = testing_support::RunAndKill(payForever, std::chrono::milliseconds(40), round);
    ASSERT_TRUE(killed.reported && killed.killed) << "round " << round;

    ServerOnDisk server(file);
    const std::int64_t won = server.Coins(winner) - kStartingCoins;
    const std::int64_t lost = kStartingCoins - server.Coins(loser);
    EXPECT_EQ(won, server.Statistic(winner, "coins_won")) << "round " << round << ": a reward split from its record";
    EXPECT_EQ(lost, kStake * server.Statistic(loser, "games_played_2p")) << "round " << round;
    const std::int64_t paidMatches = won / kReward;
    EXPECT_EQ(won % kReward, 0) << "round " << round;
    EXPECT_GE(paidMatches, killed.last) << "round " << round << ": a confirmed payout was lost";
    EXPECT_LE(paidMatches, killed.last + 1) << "round " << round;
    // The stake of the match being paid may have landed without its reward, never the other way round.
    EXPECT_TRUE(lost / kStake == paidMatches || lost / kStake == paidMatches + 1) << "round " << round;
    confirmed = paidMatches;
    // The next start goes on from the match after the last one paid, as the rooms would forward it again.
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
