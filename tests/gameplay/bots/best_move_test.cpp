/*
 * Pins down which token the computer player moves for a given board and roll, and the token
 * queries that such choices rest on. Chosen runs the policy against the real rules and reports the
 * move they accepted. Most boards are built so that two choices compete, and the expected token
 * shows which one comes first.
 */
#include "gameplay/bots/best_move.h"

#include <gtest/gtest.h>

#include <optional>

#include "gameplay/rules/token_queries.h"
#include "gameplay/support/rules_fixture.h"

namespace gameplay_testing {
namespace {

using lg::Corner;
using lg::GameType;
using Q = lg::TokenQueries;

struct Choice {
  int token;
  int rollIndex;
  bool operator==(const Choice&) const = default;
};

class BestMoveTest : public RulesFixture {
 protected:
  // The move the policy makes for the seat, checked against the rules; none when it makes none.
  std::optional<Choice> Chosen(const MemorySeat& seat) {
    std::optional<Choice> made;
    // The policy proposes a token and a roll index, and the rules answer with the new position or
    // -1 for a refusal. A refused proposal leaves the choice as it was, and a later accepted one
    // would replace an earlier one.
    lg::BestMove::performBestMove(View(), seat, [&](int token, int index) {
      int next = rules_.getMove(seat, token, index);
      if (next != -1) made = Choice{token, index};
      return next;
    });
    return made;
  }
};

// With a roll of 3, token 0 could go from 55 home to 58 and token 1 from 10 to 13, where TopLeft's
// 52 stands. The kill is preferred; the next test takes the victim away and token 0 goes home.
TEST_F(BestMoveTest, TakesAKillBeforeGoingHome) {
  MemorySeat& seat = Seat(Corner::BottomLeft, {55, 10, 0, 0}, {3});
  Seat(Corner::TopLeft, {52, 0, 0, 0});  // bottom-left's 13
  EXPECT_EQ(Chosen(seat), (Choice{1, 0}));
}

TEST_F(BestMoveTest, GoesHomeWhenNothingCanBeTaken) {
  MemorySeat& seat = Seat(Corner::BottomLeft, {55, 10, 0, 0}, {3});
  EXPECT_EQ(Chosen(seat), (Choice{0, 0}));
}

// With no kill, token 0 is pushed at 41 but not at 40, where token 1 moves instead. Under Quick
// rules with one kill made, 40 is enough.
TEST_F(BestMoveTest, PushesTheAdvancedTokenFromFortyOneOrAfterAQuickKill) {
  EXPECT_EQ(Chosen(Seat(Corner::BottomLeft, {41, 30, 0, 0}, {2})), (Choice{0, 0}));
  EXPECT_EQ(Chosen(Seat(Corner::TopLeft, {40, 30, 0, 0}, {2})), (Choice{1, 0})) << "40 is safe; 30 leads";
  UseRules(GameType::Quick);
  EXPECT_EQ(Chosen(Seat(Corner::TopRight, {40, 30, 0, 0}, {2}).WithKills(1)), (Choice{0, 0}));
}

// Both cases expect token 1, for different reasons. With three in base it is the first one there
// to come out on the 6; with two in base it is the leader, at 30.
TEST_F(BestMoveTest, LeavesBaseWithThreeInItElseMovesTheLeader) {
  EXPECT_EQ(Chosen(Seat(Corner::BottomLeft, {20, 0, 0, 0}, {6})), (Choice{1, 0}));
  EXPECT_EQ(Chosen(Seat(Corner::TopLeft, {20, 30, 0, 0}, {6})), (Choice{1, 0}));
}

TEST_F(BestMoveTest, MakesNoMoveWithoutRollsOrWithoutALegalOne) {
  EXPECT_EQ(Chosen(Seat(Corner::BottomLeft, {20, 0, 0, 0})), std::nullopt);
  EXPECT_EQ(Chosen(Seat(Corner::TopLeft, {0, 0, 0, 58}, {3})), std::nullopt);
}

// In the first seat token 0 is already out, so a 6 brings nobody out although three tokens wait.
// In the second, token 0 is the one in base and may leave.
TEST_F(BestMoveTest, QuickAfterAKillBringsOnlyTokenZeroOut) {
  UseRules(GameType::Quick);
  auto accept = [&](MemorySeat& seat) {
    return [&](int token, int index) { return rules_.getMove(seat, token, index); };
  };
  MemorySeat& first = Seat(Corner::BottomLeft, {5, 0, 0, 0}, {6});
  first.WithKills(1);
  EXPECT_FALSE(lg::BestMove::tryTomoveTokenOutOfBase(View(), first, accept(first)));
  MemorySeat& second = Seat(Corner::TopLeft, {0, 5, 0, 0}, {6});
  second.WithKills(1);
  EXPECT_TRUE(lg::BestMove::tryTomoveTokenOutOfBase(View(), second, accept(second)));
}

TEST_F(BestMoveTest, TokenQueries) {
  MemorySeat& seat = Seat(Corner::BottomLeft, {0, 30, 12, 58});
  EXPECT_EQ(Q::getFirstTokenAtBase(seat), 0);
  EXPECT_EQ(Q::getTokensInBase(seat), 1);
  EXPECT_EQ(Q::getTokensInHome(seat), 1);
  EXPECT_EQ(Q::getFurthestNonHomePathToken(seat), 1);
  EXPECT_EQ(Q::getClosestToHomeToken(seat), 1);
  EXPECT_EQ(Q::getLaggingToken(seat), 0) << "a token in base lags";
  // Token 1 at 45 is still on its way, yet the answer is -1 because token 0 is home.
  EXPECT_EQ(Q::getClosestToHomeToken(Seat(Corner::TopLeft, {58, 45, 10, 0})), -1) << "token 0 is home";
  EXPECT_EQ(Q::getLaggingToken(Seat(Corner::TopRight, {30, 12, 40, 5})), 3);
}

// Token 0 is safe alone on 9, the two on 20 protect each other, and the one on 30 has neither
// protection. The same-cell query leaves out the token it was asked about.
TEST_F(BestMoveTest, SafeTokensAreOnSafeCellsOrShareOne) {
  MemorySeat& seat = Seat(Corner::BottomLeft, {9, 20, 20, 30});
  EXPECT_EQ(Q::getSafeTokens(View(), seat), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Q::getLeadingNonSafeToken(View(), seat), 3);
  EXPECT_EQ(Q::getTokensOnSameCell(View(), seat, 1), (std::vector<int>{2}));
}

TEST_F(BestMoveTest, TripleSixesAndChatTruncation) {
  EXPECT_FALSE(Q::IsTripleRoll6Repeat(Seat(Corner::BottomLeft, {0, 0, 0, 0}, {6, 6})));
  EXPECT_TRUE(Q::IsTripleRoll6Repeat(Seat(Corner::TopLeft, {0, 0, 0, 0}, {6, 6, 6})));
  // The last three rolls decide, so a 2 before them does not matter.
  EXPECT_TRUE(Q::IsTripleRoll6Repeat(Seat(Corner::TopRight, {0, 0, 0, 0}, {2, 6, 6, 6})));
  std::string forty(40, 'a');
  EXPECT_EQ(Q::getTruncatedString(forty, 32), std::string(32, 'a') + "...");
  EXPECT_EQ(Q::getTruncatedString(std::string(32, 'b'), 32), std::string(32, 'b'));
  // Each die character takes two UTF-16 units. A limit of 3 would fall inside the second one, so
  // it is dropped whole.
  EXPECT_EQ(Q::getTruncatedString("\xF0\x9F\x8E\xB2\xF0\x9F\x8E\xB2", 3), "\xF0\x9F\x8E\xB2...")
      << "a character of two units is not cut in two";
}

// From 10 a roll of 3 reaches the other seat's token on 13, and a roll of 2 stops at 12.
TEST_F(BestMoveTest, KillAwareRollSeesOtherSeatsOnly) {
  MemorySeat& seat = Seat(Corner::BottomLeft, {10, 0, 0, 0});
  Seat(Corner::TopLeft, {52, 0, 0, 0});  // bottom-left's 13
  EXPECT_TRUE(Q::CanKillWithThisRoll(View(), seat, 3));
  EXPECT_FALSE(Q::CanKillWithThisRoll(View(), seat, 2));
}

}  // namespace
}  // namespace gameplay_testing
