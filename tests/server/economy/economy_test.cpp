/*
 * Plays whole matches through the economy and checks what ends up in the stored accounts. Ann is
 * actor 1 and the master, bob is actor 2; seating takes the stakes, and experience, rankings and
 * gem charges follow as events. Expected sums rest on the fixture's starting 1000 coins and 12
 * gems.
 */
#include <gtest/gtest.h>

#include "server/economy/economy_fixture.h"

namespace economy_testing {
namespace {

class EconomyTest : public EconomyFixture {
 protected:
  void SetUp() override {
    ann = SignInPlayer("device-ann");
    bob = SignInPlayer("device-bob");
    Seat(1, ann);
    Seat(2, bob);
  }
  void SeatBoth() {
    Feed(1, 101, PlayerInGame(ann, 100, 2, true));
    // Reads the seat instead of using bob, so a test that puts another account in seat 2 stakes
    // that one.
    Feed(1, 101, PlayerInGame(room.members[2], 100, 2, true));
  }
  std::string ann;
  std::string bob;
};

TEST_F(EconomyTest, AMatchTakesTheStakesPaysTheWinnerAndKeepsTheStatistics) {
  SeatBoth();
  EXPECT_EQ(Balance(ann, "CO"), 900);
  Feed(1, 10, ExperienceGranted(ann, 2, 10));
  Feed(1, 10, ExperienceGranted(ann, -1, 50));
  Feed(1, 8, Ranking(ann, 1, 200, 2));
  Feed(1, 10, ExperienceGranted(bob, -1, 10));
  Feed(1, 8, Ranking(bob, 2, 0, 2));
  EndMatch();
  // Comes after the end of the match, so bob must stay at 900 coins with no win.
  Feed(1, 8, Ranking(bob, 1, 200, 2));

  // 1000 less the stake of 100 plus the reward of 200. The experience is 10 + 50 = 60, still short
  // of the 100 that level 2 needs.
  EXPECT_EQ(Balance(ann, "CO"), 1100);
  EXPECT_EQ(Balance(bob, "CO"), 900);
  const std::map<std::string, std::int32_t> annExpected = {
      {"coins_won", 200}, {"games_played_2p", 1}, {"games_won_2p", 1},       {"level", 1},
      {"win_streak", 1},  {"xp_for_level", 60},   {"xp_for_level_max", 100}, {"xp_total", 60}};
  EXPECT_EQ(Statistics(ann), annExpected);
  const auto bobs = Statistics(bob);
  EXPECT_EQ(bobs.at("win_streak"), 0);
  EXPECT_EQ(bobs.at("games_played_2p"), 1);
  EXPECT_FALSE(bobs.contains("games_won_2p"));
}

TEST_F(EconomyTest, SeatAccountsPlayForNothing) {
  const std::string bot = SignInSeat("ks-bot-00000001");
  Seat(2, bot);
  // Read before the seating, so a stake wrongly taken from the bot would show.
  const std::int64_t botCoins = Balance(bot, "CO");
  SeatBoth();
  Feed(1, 10, ExperienceGranted(bot, -1, 50));
  Feed(1, 8, Ranking(bot, 1, 200, 2));
  EXPECT_EQ(Balance(bot, "CO"), botCoins);
  EXPECT_TRUE(Statistics(bot).empty());
  EXPECT_EQ(Balance(ann, "CO"), 900);
}

TEST_F(EconomyTest, GemsStopAtZeroAndOnlyWhatWasTakenCounts) {
  SeatBoth();
  Feed(2, 14, ForAccount(bob));
  Feed(2, 14, ForAccount(bob));  // 10 asked, 7 left
  Feed(2, 15, ForAccount(bob));
  EXPECT_EQ(Balance(bob, "GE"), 0);
  // 5 and then the remaining 7 make 12; the part of the second price that could not be paid is not
  // counted.
  EXPECT_EQ(Statistics(bob).at("gems_used"), 12);
  // Ann sends an event that names bob: neither account may be charged.
  Feed(1, 14, ForAccount(bob));
  EXPECT_EQ(Balance(ann, "GE"), 12) << "the sender pays for no one else";
}

TEST_F(EconomyTest, AStakeIsTakenOnceEvenWhenTheSeatingComesAgainAfterARestart) {
  SeatBoth();
  // The new economy is built from the backend alone, so what is stored has to stop the second
  // stake.
  economy = std::make_unique<server::economy::Economy>(backend(), server::economy::EconomySettings{});
  SeatBoth();
  EXPECT_EQ(Balance(ann, "CO"), 900);
  EXPECT_EQ(Statistics(ann).at("games_played_2p"), 1);
}

TEST_F(EconomyTest, ABoosterDoublesTheExperience) {
  GiveBooster(ann);
  SeatBoth();
  Feed(1, 10, ExperienceGranted(ann, -1, 50));
  Feed(1, 10, ExperienceGranted(bob, -1, 10));
  Feed(1, 10, ExperienceGranted(ann, 0, 5));
  // Ann's 50 and 5 double to 100 and 10, which passes the 100 points of level 1. Bob's 10 stays as
  // it is, since the booster belongs to one account.
  EXPECT_EQ(Statistics(ann).at("xp_total"), 110);
  EXPECT_EQ(Statistics(ann).at("level"), 2);
  EXPECT_EQ(Statistics(bob).at("xp_total"), 10);
}

}  // namespace
}  // namespace economy_testing
