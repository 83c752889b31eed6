/*
 * Puts match events to the book and checks which it accepts and what each costs or pays, with no
 * database involved. Accept returns a decision, or nothing when the event breaks a rule. The book
 * remembers stakes, ranks and charges between calls, so the order of events within a test matters:
 * rewards and charges need a seated account, and nothing is ruled once the match is over. The last
 * test covers the step before, which turns wire data into these events.
 */
#include <gtest/gtest.h>

#include "server/economy/match_book.h"
#include "server/economy/match_payloads.h"

namespace {

using namespace server::economy;
namespace wr = wire::realtime;

// A four-seat room at a bet of 100 whose master, actor 1, is ann; bob, cy and di sit there too, dan does not.
class MatchBookTest : public testing::Test {
 protected:
  MatchBookTest() {
    room.match = "m";
    room.master = 1;
    room.members = {{1, "ann"}, {2, "bob"}, {3, "cy"}, {4, "di"}};
    // Four stakes of 100 make a pot of 400: 300 for the first rank, 100 for the second.
    room.bet = 100;
  }
  std::optional<Decision> FromMaster(const MatchEvent& event) { return book.Accept(room, {1, "ann"}, event); }
  void SeatAll() {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    for (const char* account : {"ann", "bob", "cy", "di"}) ASSERT_TRUE(FromMaster(PlayerInGame{account, 100, 4, true}));
  }

  RoomFacts room;
  MatchBook book{EconomySettings{}};
};

TEST_F(MatchBookTest, StakesAreTakenFromTheMasterForSeatedAccountsAtTheRoomsBet) {
  // The entries are evaluated in order on the same book. None may leave a trace, because bob is
  // staked successfully right after them.
  const std::pair<const char*, std::optional<Decision>> refused[] = {
      {"not the master", book.Accept(room, {2, "bob"}, PlayerInGame{"bob", 100, 4, true})},
      {"not in the room", FromMaster(PlayerInGame{"dan", 100, 4, true})},
      {"another bet", FromMaster(PlayerInGame{"bob", 10, 4, true})},
      {"three seats", FromMaster(PlayerInGame{"bob", 100, 3, true})},
  };
  for (const auto& [why, decision] : refused) EXPECT_FALSE(decision) << why;

  const auto stake = FromMaster(PlayerInGame{"bob", 100, 4, true});
  ASSERT_TRUE(stake && std::holds_alternative<Stake>(*stake));
  EXPECT_EQ(std::get<Stake>(*stake).coins, 100);
  EXPECT_FALSE(FromMaster(PlayerInGame{"bob", 100, 4, true})) << "seated twice";
  // The first accepted stake fixes the seat count. Two seats would be valid for a match of its
  // own, but not for this one.
  EXPECT_FALSE(FromMaster(PlayerInGame{"cy", 100, 2, true})) << "the match has four seats";
}

TEST_F(MatchBookTest, AMatchThatDoesNotCountTakesNothingAndChargesNothing) {
  EXPECT_FALSE(FromMaster(PlayerInGame{"ann", 100, 4, false}));
  // With no stake taken, ann is not part of a counted match, so her power-up is not charged.
  EXPECT_FALSE(book.Accept(room, {1, "ann"}, PowerUpGranted{"ann"}));
  EXPECT_FALSE(FromMaster(Ranking{"ann", 1, 300, 4}));
}

TEST_F(MatchBookTest, RankingsPayEachRankOnceAtItsShareAndNeverMoreThanThePot) {
  SeatAll();
  EXPECT_FALSE(book.Accept(room, {2, "bob"}, Ranking{"bob", 1, 300, 4})) << "not the master";
  // The pot does hold 400, but a claim is measured against the rank's share of 300.
  EXPECT_FALSE(FromMaster(Ranking{"ann", 1, 400, 4})) << "more than the rank's share";
  EXPECT_FALSE(FromMaster(Ranking{"dan", 1, 300, 4})) << "not seated";
  ASSERT_TRUE(FromMaster(Ranking{"ann", 1, 300, 4}));
  EXPECT_FALSE(FromMaster(Ranking{"ann", 2, 100, 4})) << "ranked twice";
  EXPECT_FALSE(FromMaster(Ranking{"bob", 1, 300, 4})) << "the rank is taken";
  // Ann's refused claim to rank 2 has not used that rank up, so bob can still take it.
  ASSERT_TRUE(FromMaster(Ranking{"bob", 2, 100, 4}));
  book.Over(room, {2, "bob"});
  // Bob's call to end the match had no effect. A rank that earns nothing is still accepted, with a
  // reward of 0.
  ASSERT_TRUE(FromMaster(Ranking{"cy", 3, 0, 4})) << "only the master ends the match";
}

// A player who left before the match staked them put nothing in the pot: the winner cannot win it.
TEST_F(MatchBookTest, TheRanksShareOnlyTheStakesThatWereTaken) {
  // Three stakes make a pot of 300, which the first rank's full share empties. The second rank's
  // claim of 100 is still accepted, but pays 0.
  for (const char* account : {"ann", "bob", "cy"}) ASSERT_TRUE(FromMaster(PlayerInGame{account, 100, 4, true}));
  const auto first = FromMaster(Ranking{"ann", 1, 300, 4});
  ASSERT_TRUE(first && std::holds_alternative<Reward>(*first));
  EXPECT_EQ(std::get<Reward>(*first).coins, 300);
  const auto second = FromMaster(Ranking{"bob", 2, 100, 4});
  ASSERT_TRUE(second && std::holds_alternative<Reward>(*second));
  EXPECT_EQ(std::get<Reward>(*second).coins, 0) << "the pot of three stakes is spent";
}

TEST_F(MatchBookTest, NoRulingIsTakenAfterTheMatchIsOver) {
  SeatAll();
  // Sent by the master this time, so it takes effect and even a new seating is refused.
  book.Over(room, {1, "ann"});
  EXPECT_FALSE(FromMaster(Ranking{"ann", 1, 300, 4}));
  EXPECT_FALSE(FromMaster(ExperienceGranted{"ann", 0, 10}));
  EXPECT_FALSE(FromMaster(PlayerInGame{"ann", 100, 4, true}));
}

TEST_F(MatchBookTest, AMatchWhoseRoomClosedRulesNothingMore) {
  SeatAll();
  // Forgetting goes by the match name alone. The room facts passed afterwards are unchanged, so
  // the refusals come from the book's own state.
  book.Forget("m");
  EXPECT_FALSE(FromMaster(Ranking{"ann", 1, 300, 4}));
  EXPECT_FALSE(book.Accept(room, {1, "ann"}, PowerUpGranted{"ann"}));
}

TEST_F(MatchBookTest, ExperienceIsOneOfTheGrantsTheRulesKnow) {
  SeatAll();
  EXPECT_TRUE(FromMaster(ExperienceGranted{"bob", 2, 10}));
  EXPECT_TRUE(FromMaster(ExperienceGranted{"bob", 0, 5}));
  // Token and amount must both fit: 5 is right for token 0, 500 is not, and token 4 is refused
  // even with 5.
  EXPECT_FALSE(FromMaster(ExperienceGranted{"bob", 0, 500}));
  EXPECT_FALSE(FromMaster(ExperienceGranted{"bob", 4, 5}));
  // No ranking has been sent yet, so a rank award does not depend on one. 30 is what second place
  // of four earns.
  EXPECT_TRUE(FromMaster(ExperienceGranted{"bob", -1, 30}));
  EXPECT_FALSE(FromMaster(ExperienceGranted{"bob", -1, 30})) << "one rank award a seat";
  // Four seats award 50, 30, 20 or 10, so 40 fits no rank.
  EXPECT_FALSE(FromMaster(ExperienceGranted{"cy", -1, 40}));
  EXPECT_FALSE(book.Accept(room, {2, "bob"}, ExperienceGranted{"bob", 0, 5})) << "not the master";
}

TEST_F(MatchBookTest, GemsAreChargedToTheSendersOwnAccountAtRisingPrices) {
  SeatAll();
  // Being the master gives no right to spend another player's gems.
  EXPECT_FALSE(book.Accept(room, {1, "ann"}, RollUndone{"bob"})) << "someone else's account";
  std::vector<std::int64_t> prices;
  // Six undos against a list of five prices: the last price, 100, is repeated.
  for (int undo = 0; undo < 6; ++undo) {
    const auto charge = book.Accept(room, {2, "bob"}, RollUndone{"bob"});
    ASSERT_TRUE(charge);
    prices.push_back(std::get<GemCharge>(*charge).gems);
  }
  EXPECT_EQ(prices, (std::vector<std::int64_t>{5, 10, 25, 50, 100, 100}));
  const auto powerUp = book.Accept(room, {2, "bob"}, PowerUpGranted{"bob"});
  ASSERT_TRUE(powerUp);
  // Power-ups have a price list and a count of their own, so the first costs 2 even after six
  // undos.
  EXPECT_EQ(std::get<GemCharge>(*powerUp).gems, 2);
  // Two charges of the same kind need different sources, or the second could pass for a repeat of
  // the first.
  EXPECT_NE(std::get<GemCharge>(*powerUp).source,
            std::get<GemCharge>(*book.Accept(room, {2, "bob"}, PowerUpGranted{"bob"})).source);
}

TEST(MatchPayloads, AFieldOfAnotherWireTypeSpoilsTheEvent) {
  // Only the account, rank, reward and seat count are given; the ranking decodes without the other
  // fields the fixture sends.
  wr::EventData ranking = {
      {8, wr::Value::Text("ann")}, {51, wr::Value::Byte(1)}, {52, wr::Value::Int32(300)}, {53, wr::Value::Byte(4)}};
  const auto read = DecodeMatchEvent(8, ranking);
  ASSERT_TRUE(read);
  EXPECT_EQ(std::get<Ranking>(*read).reward, 300);
  // The value is still 1; only its wire type has changed, and that is enough to refuse the event.
  ranking[51] = wr::Value::Int32(1);
  EXPECT_FALSE(DecodeMatchEvent(8, ranking));
  EXPECT_FALSE(DecodeMatchEvent(8, std::nullopt));
  EXPECT_FALSE(DecodeMatchEvent(11, ranking)) << "chat is no matter of the economy";
  EXPECT_FALSE(DecodeMatchEvent(14, wr::EventData{{8, wr::Value::Text("")}}));
}

}  // namespace
