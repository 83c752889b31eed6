/*
 * Checks the seat layer and the engine's start state on a single device, without a match being
 * played. The cases run from engine construction, through the seat factory and the room settings
 * and names, to a realtime sign-in that is refused. Each builds what it needs on the fixture's
 * device and board, and no step waits for the device to run.
 */
#include <gtest/gtest.h>

#include "gameplay/board/position_board.h"
#include "gameplay/engine/gameplay_manager.h"
#include "gameplay/seats/seat_accounts.h"
#include "support/test_device.h"

namespace gameplay_testing {
namespace {

namespace lg = Kestrune::Ludo::Gameplay;
namespace wr = wire::realtime;

// Member order matters: scope_ enters the runtime of device_, so the device must exist first, and
// board_ is then built inside that scope.
class SeatModelTest : public ::testing::Test {
 protected:
  SeatModelTest() : scope_(device_.runtime()) {}
  testing_support::TestDevice device_;
  engine::Runtime::Scope scope_;
  lg::PositionBoard board_{lg::GameType::Classic};
};

// Each expectation corrects one more argument than the last, so the message shows which check
// comes first. The opening call has all of board, type, seats and bet wrong, yet only the board is
// reported.
TEST_F(SeatModelTest, TheEngineChecksItsArgumentsInOrder) {
  // Gives the text of the exception, or an empty string when the engine could be built.
  auto message = [&](lg::IGameState* board, lg::GameType type, std::uint8_t seats, std::int32_t bet) {
    try {
      lg::GameplayManager engine(board, type, seats, bet, false, "");
    } catch (const std::invalid_argument& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  EXPECT_EQ(message(nullptr, lg::GameType::Unknown, 3, 0), "GameplayManager: Invalid game state interface!");
  EXPECT_EQ(message(&board_, lg::GameType::Unknown, 3, 0), "GameplayManager: Unsupported game type => Unknown");
  EXPECT_EQ(message(&board_, lg::GameType::Quick, 3, 0), "GameplayManager: Unsupported number of max players => 3");
  EXPECT_EQ(message(&board_, lg::GameType::Quick, 4, 0), "GameplayManager: Unsupported bet amount => 0");
  EXPECT_EQ(message(&board_, lg::GameType::Quick, 4, 10), "");
}

// No turn has been set, yet CurrentTurnPlayer() gives the one seat there is rather than null, so
// callers at this stage can't take a non-null player as proof that a turn is running.
TEST_F(SeatModelTest, BeforeItsRoomTheEngineNamesTheUsersSeatForEveryCorner) {
  lg::GameplayManager engine(&board_, lg::GameType::Classic, 4, 100, false, "");
  ASSERT_EQ(engine.Players().size(), 1U);
  EXPECT_EQ(engine.CurrentTurn(), lg::Corner::None);
  EXPECT_EQ(engine.CurrentTurnPlayer(), engine.Players().front());
  EXPECT_FALSE(engine.actionRoll()) << "not connected";
  EXPECT_TRUE(engine.LocalPlayer()->Tokens().empty());
  EXPECT_FALSE(engine.LocalPlayer()->IsBot());
}

TEST_F(SeatModelTest, OnlyTheFourKindsAreBuilt) {
  lg::GameplayManager engine(&board_, lg::GameType::Classic, 2, 100, false, "");
  EXPECT_EQ(lg::Player::create(engine, lg::PlayerType::Unknown, nullptr, nullptr), nullptr);
  // The value 9 stands for a number outside the known kinds; the factory answers it with null, as
  // it does Unknown.
  EXPECT_EQ(lg::Player::create(engine, static_cast<lg::PlayerType>(9), nullptr, nullptr), nullptr);
  std::string empty;
  auto native = lg::Player::create(engine, lg::PlayerType::Native, &empty, nullptr);
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(native->Type(), lg::PlayerType::Native);
  EXPECT_TRUE(lg::Player::create(engine, lg::PlayerType::Bot, nullptr, nullptr)->IsBot());
}

// The lobby lists only "t" and "ba", while "pn" is a room property that isn't listed. The wire
// types are part of the check: Master goes out as byte 2, the bet 250 as a 32-bit integer and
// 10042 as a 16-bit one.
TEST_F(SeatModelTest, RoomSettingsAndNames) {
  wr::RoomOptions open = lg::Player::_getRoomOptionsForGameType(lg::GameType::Master, 4, 250, 10042, false);
  EXPECT_TRUE(open.visible && open.open && open.checkUserOnJoin && open.publishUserId);
  EXPECT_EQ(open.maxPlayers, 4);
  EXPECT_EQ(open.playerTtlMs, 15000);
  EXPECT_EQ(open.emptyRoomTtlMs, 60000);
  EXPECT_EQ(open.listedInLobby, (std::vector<std::string>{"t", "ba"}));
  EXPECT_EQ(open.properties.at("t"), wr::Value::Byte(2));
  EXPECT_EQ(open.properties.at("ba"), wr::Value::Int32(250));
  EXPECT_EQ(open.properties.at("pn"), wr::Value::Int16(10042));
  EXPECT_FALSE(lg::Player::_getRoomOptionsForGameType(lg::GameType::Master, 4, 250, 10042, true).visible);
  EXPECT_EQ(lg::Player::_getLobbyForGameType(lg::GameType::Quick), "quick");
  EXPECT_EQ(lg::Player::_getLobbyForGameType(lg::GameType::Unknown), "main");
  EXPECT_EQ(lg::SeatNames::getGameName("abc", 10042), "abc-10042");
  // Ids are padded with zeros to eight digits, so 12 becomes 00000012.
  EXPECT_EQ(lg::SeatNames::getBotId(12), "ks-bot-00000012");
  EXPECT_EQ(lg::SeatNames::getNativeId(3), "ks-native-00000003");
}

// Nothing runs the device between connect() and the checks, so the error has to be raised inside
// the call itself. The text is compared letter for letter, spelling included.
TEST_F(SeatModelTest, ARealtimeSignInWithoutATokenFailsAtOnce) {
  Kestrune::ToolBox::Photon::Player client;
  std::vector<std::string> errors;
  engine::Subscription subscription =
      client.OnConnectError.Subscribe([&](const std::string& error) { errors.push_back(error); });
  client.connect("someone", "", "Someone", "");
  EXPECT_EQ(errors, (std::vector<std::string>{"UserId or AuthToken cannot be emtpy!"}));
  EXPECT_EQ(client.State(), platform::realtime::ClientState::Disconnected);
}

}  // namespace
}  // namespace gameplay_testing
