// What a match does when something goes wrong: a refused room, one seat account on two devices, players
// who leave, and events that no honest device sends.
#include <gtest/gtest.h>

#include "gameplay/protocol/event_code.h"
#include "gameplay/protocol/keys.h"
#include "gameplay/support/table_rig.h"

namespace gameplay_testing {
namespace {

namespace wr = wire::realtime;
using Keys = lg::ProtocolKeys;
// What an account holds before its first match. The Classic table below takes 100 from each of two
// players, which makes the pot of 200.
constexpr std::int64_t kStartingCoins = 25'000;

TableOptions Options(lg::GameType type, std::uint8_t seats, bool isPrivate = false) {
  TableOptions options;
  options.type = type;
  options.seats = seats;
  options.isPrivate = isPrivate;
  options.mode = isPrivate ? lg::MatchMode::Private : lg::MatchMode::Online;
  return options;
}

// Makes the device's runtime the current one while the work runs on its engine, and puts that back
// on return. The plain auto return type hands back a value, so results can be kept after the scope
// has closed.
template <class Work>
auto OnDevice(TableRig& rig, std::size_t index, Work work) {
  engine::Runtime::Scope scope(rig.Device(index).runtime());
  return work(*rig.Table(index).Engine());
}

// Tables 0 and 1 take both seats of a private room, a third player asks for the same room and a
// fourth for a name that does not exist. Both must get the answer false, which differs from having
// no answer yet.
TEST(MatchFaultsTest, ARefusedRoomIsReportedAsAFailedStart) {
  TableRig rig(21);
  rig.Add(Options(lg::GameType::Classic, 2, true));
  rig.Add(Options(lg::GameType::Classic, 2, true));
  HeadlessTable& late = rig.Add(Options(lg::GameType::Classic, 2, true));
  HeadlessTable& lost = rig.Add(Options(lg::GameType::Classic, 2, true));
  rig.Table(0).Start();
  ASSERT_TRUE(rig.Run(30, [&] { return rig.Table(0).Initialized(); }));
  std::string room = OnDevice(rig, 0, [](lg::GameplayManager& e) { return e.CurrentRoom()->Name(); });
  rig.Table(1).Start(room);
  // The second seat has to be taken before the late player starts; otherwise that player could get
  // it and would not be refused.
  ASSERT_TRUE(rig.Run(30, [&] { return rig.Table(1).Initialized(); }));
  late.Start(room);
  lost.Start("nobody-10001");
  EXPECT_TRUE(rig.Run(30, [&] { return late.InitializeAnswer() && lost.InitializeAnswer(); }))
      << "a refused join answers instead of leaving the player waiting";
  EXPECT_EQ(late.InitializeAnswer(), false) << "the table is full and closed";
  EXPECT_EQ(lost.InitializeAnswer(), false) << "there is no such table";
}

// Each device brings one computer seat on the same account, so the second is refused. That leaves
// two players and one computer seat, and the first device, which alone has a fill time set,
// supplies the fourth.
TEST(MatchFaultsTest, OneSeatAccountOnTwoDevicesKeepsOneSeatAndTheMatchGoesOn) {
  TableRig rig(22);
  TableOptions first = Options(lg::GameType::Quick, 4);
  first.botsAtOnce = 1;
  first.fillWithBotsAfter = 4.0;
  rig.Add(first);
  TableOptions second = Options(lg::GameType::Quick, 4);
  second.botsAtOnce = 1;
  rig.Add(second);
  rig.Seat();
  ASSERT_TRUE(rig.Run(6000, [&] { return rig.Every([](HeadlessTable& t) { return t.Ended(); }); }));
  EXPECT_EQ(rig.Table(1).RefusedSeats(), 1) << "the second device's computer seat 1 was refused";
  std::map<lg::Corner, SeatView> seats = rig.Table(0).Seats();
  EXPECT_EQ(seats.size(), 4U);
  EXPECT_EQ(rig.Table(1).Seats(), seats) << "both devices see every seat that got in";
  EXPECT_EQ(FirstDifference(rig.Table(1).Story(), rig.Table(0).Story()), std::string());
  EXPECT_EQ(rig.Table(0).Ranks().size(), 4U);
}

TEST(MatchFaultsTest, NobodyWinsByQuittingAndThePlayerLeftBehindIsRanked) {
  TableRig rig(23);
  rig.Add(Options(lg::GameType::Classic, 2));
  rig.Add(Options(lg::GameType::Classic, 2));
  rig.Seat();
  // Waiting for more than 40 story entries puts the quitting well into play, past the seating.
  ASSERT_TRUE(rig.Run(60, [&] { return rig.Table(0).Story().size() > 40; }));
  rig.Table(0).Shutdown();  // the master quits
  ASSERT_TRUE(rig.Run(60, [&] { return rig.Table(1).Ended() && rig.Table(0).ShutDown(); }));
  EXPECT_TRUE(rig.Table(0).Ranks().empty()) << "the quitting device ranks nobody";
  const auto& ranks = rig.Table(1).Ranks();
  ASSERT_EQ(ranks.size(), 1U);
  EXPECT_EQ(ranks.begin()->second, (std::pair<int, int>{1, 200})) << "the one left takes first place and the pot";
  rig.Table(1).Shutdown();
  ASSERT_TRUE(rig.Run(30, [&] { return rig.Table(1).ShutDown(); }));
  rig.World().SettleForwarded();
  // The quitter loses the stake of 100 and ends at 24,900. The one left paid 100 too and won 200,
  // which makes 25,100. Both devices have shut down and the forwarded work is settled before the
  // coins are read.
  EXPECT_EQ(rig.Coins(rig.Table(0).AccountId()), kStartingCoins - 100);
  EXPECT_EQ(rig.Coins(rig.Table(1).AccountId()), kStartingCoins + 100);
}

// Aims at the short time between the seating, when the local player has a corner, and the ready.
// The second check proves that the ready has not been seen yet; without it the test could quietly
// turn into one about quitting during play.
TEST(MatchFaultsTest, APlayerWhoQuitsBeforeTheReadyLeavesNoTableToPlayAlone) {
  TableRig rig(25);
  rig.Add(Options(lg::GameType::Classic, 2));
  rig.Add(Options(lg::GameType::Classic, 2));
  rig.Seat();
  ASSERT_TRUE(rig.Run(5, [&] {
    return OnDevice(rig, 0, [](lg::GameplayManager& e) { return e.LocalPlayer()->Corner() != lg::Corner::None; });
  })) << "the master never seated the table";
  ASSERT_FALSE(OnDevice(rig, 0, [](lg::GameplayManager& e) { return e.Turn().readySeen; }));
  rig.Table(1).Shutdown();
  ASSERT_TRUE(rig.Run(60, [&] { return rig.Table(0).Ended(); })) << "the one player left played on alone";
  EXPECT_EQ(rig.Table(0).Ranks().size(), 1U);
}

// The same gap as above, but here the master is the one to go, by a lost link and not by quitting.
// Only the second device has a fill time, so the computer seat that completes the table comes from
// the device left behind.
TEST(MatchFaultsTest, AMasterGoneBetweenItsSeatingAndItsReadyLeavesATableThatFillsAgain) {
  TableRig rig(34);
  rig.Add(Options(lg::GameType::Classic, 2));
  TableOptions second = Options(lg::GameType::Classic, 2);
  second.fillWithBotsAfter = 3.0;
  HeadlessTable& left = rig.Add(second);
  rig.Seat();
  ASSERT_TRUE(rig.Run(5, [&] {
    return OnDevice(rig, 0, [](lg::GameplayManager& e) { return e.LocalPlayer()->Corner() != lg::Corner::None; });
  }));
  const engine::World& link = rig.Device(0).runtime().GetWorld();
  // The rooms are made unreachable before the link is cut, so that the master cannot find its way
  // back in between.
  testing_support::StandInWorld::SetRoomsReachable(link, false);
  rig.World().SeverRoomLink(link);
  ASSERT_TRUE(rig.Run(6000, [&] { return left.Ended(); })) << "the table closed by the seating never filled again";
  EXPECT_EQ(left.Ranks().size(), 2U) << "a computer seat took the place and played to the end";
}

// One device holds one seat and the other holds three, a player and two computer seats. When the
// second shuts down during the first one's absence, all three go, so the player who returns is
// alone and gets the only rank.
TEST(MatchFaultsTest, APlayerBackFromADropFindsThoseWhoLeftMeanwhileGone) {
  TableRig rig(35);
  HeadlessTable& away = rig.Add(Options(lg::GameType::Quick, 4));
  TableOptions leaving = Options(lg::GameType::Quick, 4);
  leaving.botsAtOnce = 2;
  rig.Add(leaving);
  rig.Seat();
  ASSERT_TRUE(rig.Run(60, [&] { return away.Story().size() > 20; }));
  const engine::World& link = rig.Device(0).runtime().GetWorld();
  testing_support::StandInWorld::SetRoomsReachable(link, false);
  rig.World().SeverRoomLink(link);
  ASSERT_TRUE(rig.Run(30, [&] { return !away.Initialized(); }));
  rig.Table(1).Shutdown();
  ASSERT_TRUE(rig.Run(30, [&] { return rig.Table(1).ShutDown(); }));
  // The way back opens only after the other device has finished shutting down. The returning
  // client therefore has to learn of the departures from the room it finds, having missed them as
  // they happened.
  testing_support::StandInWorld::SetRoomsReachable(link, true);
  ASSERT_TRUE(rig.Run(600, [&] { return away.Ended(); })) << "the player back played on alone";
  EXPECT_EQ(away.Ranks().size(), 1U);
}

// Four players sit at a Quick table and the first, who is the master at BottomLeft, quits while
// BottomRight has the turn. The next master has to take over a turn that belongs to neither the
// quitter nor a fresh start.
TEST(MatchFaultsTest, WhenTheMasterLeavesTheNextMasterCarriesTheMatchOn) {
  TableRig rig(24);
  for (int i = 0; i < 4; ++i) rig.Add(Options(lg::GameType::Quick, 4));
  rig.Seat();
  // The master leaves while another seat has the turn.
  ASSERT_TRUE(rig.Run(120, [&] {
    return rig.Table(0).Story().size() > 30 &&
           OnDevice(rig, 0, [](lg::GameplayManager& e) { return e.CurrentTurn() == lg::Corner::BottomRight; });
  }));
  rig.Table(0).Shutdown();
  // The usual check over all tables would include the one that has quit, so this one asks the
  // three that remain.
  auto others = [&](const std::function<bool(HeadlessTable&)>& test) {
    return test(rig.Table(1)) && test(rig.Table(2)) && test(rig.Table(3));
  };
  ASSERT_TRUE(rig.Run(6000, [&] { return others([](HeadlessTable& t) { return t.Ended(); }); }))
      << "the match stalled after the master left";
  std::map<lg::Corner, std::pair<int, int>> ranks = rig.Table(1).Ranks();
  EXPECT_EQ(rig.Table(2).Ranks(), ranks);
  EXPECT_EQ(rig.Table(3).Ranks(), ranks);
  EXPECT_EQ(ranks.count(lg::Corner::BottomLeft), 0U) << "the seat that left is not ranked";
  std::set<int> places;
  for (const auto& [corner, rank] : ranks) places.insert(rank.first);
  // Three finishers must hold places 1, 2 and 3. As a set, the places would shrink if two seats
  // shared one, so this catches doubles as well as gaps.
  EXPECT_EQ(places, (std::set<int>{1, 2, 3})) << "the finishers take the places without a gap";
  EXPECT_EQ(FirstDifference(rig.Table(2).Story(), rig.Table(1).Story()), std::string());
}

// The rooms stay reachable here, so the client can rejoin by itself after the cut. Its tokens are
// compared with what the other device saw of the seat while it was away.
TEST(MatchFaultsTest, ASeatThatDropsRejoinsWithItsTokensAndPlaysOn) {
  TableRig rig(26);
  rig.Add(Options(lg::GameType::Classic, 2));
  rig.Add(Options(lg::GameType::Classic, 2));
  rig.Seat();
  ASSERT_TRUE(rig.Run(120, [&] { return rig.Table(0).Story().size() > 40; }));
  rig.World().SeverRoomLink(rig.Device(1).runtime().GetWorld());
  ASSERT_TRUE(rig.Run(30, [&] { return !rig.Table(1).Initialized(); })) << "the seat's client never reported the loss";
  // Read from the device that stayed, after the loss was reported and before the rejoin, so the
  // returning seat is measured against a view that it did not supply.
  std::vector<std::int32_t> held = rig.Table(0).Seats().at(lg::Corner::TopRight).tokens;
  ASSERT_TRUE(rig.Run(30, [&] { return rig.Table(1).Initialized(); })) << "the rejoin did not get in";
  EXPECT_EQ(rig.Table(1).Rejoins(), 1);
  std::map<lg::Corner, SeatView> seats = rig.Table(1).Seats();
  ASSERT_EQ(seats.size(), 2U) << "the rejoined user's seat stands for the device again, beside the other seat";
  EXPECT_EQ(seats.at(lg::Corner::TopRight).tokens, held) << "it resumes from the tokens it had";
  ASSERT_TRUE(rig.Run(6000, [&] { return rig.Every([](HeadlessTable& t) { return t.Ended(); }); }))
      << "the match goes on to its end";
  EXPECT_EQ(rig.Table(1).Seats(), rig.Table(0).Seats());
  EXPECT_EQ(rig.Table(1).Ranks(), rig.Table(0).Ranks());
  EXPECT_EQ(rig.Table(0).Ranks().size(), 2U);
}

TEST(MatchFaultsTest, AMoveWaitsUntilTheSeatsLastActionIsBack) {
  TableRig rig(28);
  rig.Add(Options(lg::GameType::Classic, 2));
  rig.Add(Options(lg::GameType::Classic, 2));
  rig.Seat();
  // The state is set by hand below, so the seat must be quiet first: its own turn, agreed on by
  // the turn state, not ended, with no ruling awaited and a roll still open. Otherwise an action
  // already on its way could mix with the tokens and rolls set here.
  auto ownTurnAtRest = [](lg::GameplayManager& e) {
    const lg::TurnState& turn = e.Turn();
    return e.CurrentTurn() == e.LocalPlayer()->Corner() && turn.turnCorner == e.CurrentTurn() && !turn.turnEnded &&
           !turn.IsAwaitingRuling() && e.LocalPlayer()->CanRoll();
  };
  ASSERT_TRUE(rig.Run(120, [&] { return OnDevice(rig, 0, ownTurnAtRest); }));
  // Two rolls to spend on one token, the second move asked for before the first has come back.
  std::pair<int, int> moves = OnDevice(rig, 0, [](lg::GameplayManager& e) {
    lg::Player& seat = *e.LocalPlayer();
    seat.SetTokens({10, 0, 0, 0});
    seat.SetDiceRolls({3, 2});
    seat.SetCanRoll(false);
    // Braces evaluate from left to right, so the first move is surely asked for first. The rig
    // does not run between the two calls, so nothing can come back in the meantime. The first goes
    // from 10 by 3 to 13, and the second is refused with -1 though a roll of 2 was also given.
    return std::pair{e.actionMoveToken(0, 0), e.actionMoveToken(0, 0)};
  });
  EXPECT_EQ(moves.first, 13);
  EXPECT_EQ(moves.second, -1) << "a move while the last one is on its way is refused";
  const std::string corner = std::to_string(static_cast<int>(lg::Corner::BottomLeft));
  // The story must have an entry before back() may be called on it. A move entry reads "MT", the
  // corner, the token and the position it ended on.
  ASSERT_TRUE(
      rig.Run(5, [&] { return rig.Table(1).Story().size() > 0 && rig.Table(1).Story().back().rfind("MT", 0) == 0; }));
  EXPECT_EQ(rig.Table(1).Story().back(), "MT " + corner + " 0 13") << "the other device sees the move where it ended";
}

// The link of one device goes as the second player enters. The second player's drop leaves the
// master to seat the full table without it; the master's own drop passes the seating to the other
// device, which must do it once the master is back.
class AwayWhileSeatingTest : public testing::TestWithParam<std::size_t> {};

TEST_P(AwayWhileSeatingTest, TheTableIsSeatedAndPlayedByBoth) {
  const std::size_t away = GetParam();
  TableRig rig(29);
  rig.Add(Options(lg::GameType::Classic, 2));
  rig.Add(Options(lg::GameType::Classic, 2));
  rig.Seat();
  // The cut follows straight after Seat, before the rig runs for the table to settle. The
  // parameter is the index of the device: 1 for the second player, 0 for the master.
  rig.World().SeverRoomLink(rig.Device(away).runtime().GetWorld());
  ASSERT_TRUE(rig.Run(30, [&] { return !rig.Table(away).Initialized(); })) << "the drop was never reported";
  ASSERT_TRUE(rig.Run(6000, [&] { return rig.Every([](HeadlessTable& t) { return t.Ended(); }); }))
      << "the table never got to play";
  EXPECT_EQ(rig.Table(away).Rejoins(), 1);
  EXPECT_EQ(rig.Table(1).Ranks(), rig.Table(0).Ranks());
  EXPECT_EQ(rig.Table(0).Ranks().size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(TheSecondPlayerAndTheMaster, AwayWhileSeatingTest, testing::Values(1U, 0U));

// One player and three computer seats want a table of two, so two must be refused. The refused
// seats must not hold up the start, and each seed has to give the same count on a rig of its own.
TEST(MatchFaultsTest, ATableSeatsOnceTheSeatsThatCannotGetInHaveBeenRefused) {
  for (std::uint64_t seed : {30, 31, 32, 33}) {
    TableRig rig(seed);
    TableOptions options = Options(lg::GameType::Classic, 2);
    options.mode = lg::MatchMode::Computer;
    options.botsAtOnce = 3;  // two more than the table holds
    HeadlessTable& table = rig.Add(options);
    table.Start();
    ASSERT_TRUE(rig.Run(6000, [&] { return table.Ended(); })) << "seed " << seed << ": the table never started";
    EXPECT_EQ(table.RefusedSeats(), 2) << "seed " << seed;
  }
}

// The device's computer seats drop with it, whether they are still on their way into the room or
// already playing, and come back with it: the match is played to its end by all four seats.
class ComputerSeatsReturnTest : public testing::TestWithParam<bool> {};

TEST_P(ComputerSeatsReturnTest, ComputerSeatsComeBackWithTheirDevice) {
  const bool inPlay = GetParam();
  TableRig rig(27);
  TableOptions options = Options(lg::GameType::Quick, 4);
  options.mode = lg::MatchMode::Computer;
  options.botsAtOnce = 3;
  HeadlessTable& table = rig.Add(options);
  table.Start();
  // In play means more than 30 story entries. Otherwise the link is cut as soon as the device
  // itself is in, when its computer seats may still be joining.
  if (inPlay) {
    ASSERT_TRUE(rig.Run(120, [&] { return table.Story().size() > 30; }));
  } else {
    ASSERT_TRUE(rig.Run(30, [&] { return table.Initialized(); }));
  }
  rig.World().SeverRoomLink(rig.Device(0).runtime().GetWorld());
  ASSERT_TRUE(rig.Run(30, [&] { return !table.Initialized(); })) << "the drop was never reported";
  ASSERT_TRUE(rig.Run(6000, [&] { return table.Ended(); })) << "the match never ended";
  EXPECT_EQ(table.Rejoins(), 1);
  // The player and three computer seats make four ranks, so a computer seat that failed to return
  // would show up here as a missing rank.
  EXPECT_EQ(table.Ranks().size(), 4U) << "every computer seat played on to a rank";
}

INSTANTIATE_TEST_SUITE_P(WhileSeatingAndInPlay, ComputerSeatsReturnTest, testing::Bool());

TEST(MatchFaultsTest, EventsThatNoHonestDeviceSendsAreDropped) {
  TableRig rig(25);
  rig.Add(Options(lg::GameType::Classic, 2));
  rig.Add(Options(lg::GameType::Classic, 2));
  rig.Seat();
  ASSERT_TRUE(rig.Run(60, [&] { return rig.Table(0).Story().size() > 20; }));
  // Entries up to this point come from honest play and are left out of the checks below.
  std::size_t before = rig.Table(0).Story().size();
  // The events go out from the second device, which is not the master, straight through
  // sendGlobalEvent and not through the engine's own actions.
  OnDevice(rig, 1, [](lg::GameplayManager& e) {
    auto send = [&](lg::GameplayEventCode code, wr::EventData data) {
      e.LocalPlayer()->sendGlobalEvent(static_cast<std::uint8_t>(code), std::move(data));
    };
    auto corner = [](lg::Corner c) { return wr::Value::Byte(static_cast<std::uint8_t>(c)); };
    // A ruling that only the master makes.
    send(lg::GameplayEventCode::KillToken, {{Keys::ParamCorner, corner(lg::Corner::TopRight)},
                                            {Keys::ParamToken, wr::Value::Byte(0)},
                                            {Keys::ParamTargetCorner, corner(lg::Corner::BottomLeft)},
                                            {Keys::ParamTargetToken, wr::Value::Byte(0)}});
    send(lg::GameplayEventCode::EndGame, {});
    // A corner that no seat holds, and a token that does not exist.
    send(lg::GameplayEventCode::Chat,
         {{Keys::ParamCorner, wr::Value::Byte(9)}, {Keys::ParamMsg, wr::Value::Text("x")}});
    // The corner is the one whose turn it is, so the token number alone makes this move
    // impossible: a seat has tokens 0 to 3.
    send(lg::GameplayEventCode::MoveToken,
         {{Keys::ParamCorner, corner(e.CurrentTurn())}, {Keys::ParamToken, wr::Value::Int32(7)}});
    return 0;
  });
  // Gives the events time to reach both devices before their stories are searched.
  rig.Run(1);
  for (std::size_t i = 0; i < 2; ++i) {
    const std::vector<std::string>& story = rig.Table(i).Story();
    for (std::size_t at = before; at < story.size(); ++at) {
      EXPECT_NE(story[at].rfind("KT", 0), 0U) << story[at];
      EXPECT_NE(story[at], "EG");
      // The token stands between two spaces in a move entry, so " 7 " finds token 7. A proper move
      // that ends on position 7 has the number last, with no space after it, and is not caught.
      EXPECT_NE(story[at].rfind("MT", 0) == 0 && story[at].find(" 7 ") != std::string::npos, true) << story[at];
    }
    EXPECT_FALSE(rig.Table(i).Ended());
  }
  // Dropping the events must not disturb the match either, so both devices still have to play it
  // to its end.
  ASSERT_TRUE(rig.Run(6000, [&] { return rig.Every([](HeadlessTable& t) { return t.Ended(); }); }))
      << "the match goes on";
}

}  // namespace
}  // namespace gameplay_testing
