/*
 * Checks which rooms a player can get into by random match, by name or by creating one. Signed-in
 * clients send requests, and the tests read the return code of the last response. Where several
 * reasons for a refusal could apply, the tests also fix which one is reported.
 */
#include "room_service_fixture.h"

namespace rooms_testing {
namespace {

// "pn" is set on the room but not listed in the lobby, so a random join cannot match on it.
wr::RoomOptions Listed(std::uint8_t maxPlayers, std::uint8_t variation, std::int32_t bet) {
  wr::RoomOptions options = RoomServiceTest::Options(maxPlayers);
  options.properties = {
      {"t", wr::Value::Byte(variation)}, {"ba", wr::Value::Int32(bet)}, {"pn", wr::Value::Int16(10042)}};
  options.listedInLobby = {"t", "ba"};
  return options;
}

std::string RoomOf(const wr::OperationResponse& response) { return response.room ? response.room->name : "none"; }

TEST_F(RoomServiceTest, JoinRandomMatchesListedPropertiesSeatCountAndLobbyAndFillsTheFullestFirst) {
  Client a = SignIn("a");
  Client b = SignIn("b");
  Client c = SignIn("c");
  Create(a, "older", Listed(4, 1, 100), "classic");
  Create(b, "fuller", Listed(4, 1, 100), "classic");
  Create(c, "other-bet", Listed(4, 1, 500), "classic");
  Client d = SignIn("d");
  // Now "fuller" holds 2 of 4 and "older" 1 of 4, so filling up and taking the oldest lead to
  // different rooms.
  EXPECT_EQ(Join(d, "fuller").code, wr::ReturnCode::Ok);

  struct Case {
    const char* name;
    wr::JoinRandomRoomRequest request;
    std::string expected;
  };
  wr::Properties classic100{{"t", wr::Value::Byte(1)}, {"ba", wr::Value::Int32(100)}};
  // A request holds the lobby, the wanted properties, the seat count and whether to prefer the
  // fullest room. A seat count of 0 matches any, which is how "other bet" finds a room for 4.
  // Values must agree in type as well: Int32 1 does not match Byte 1.
  std::vector<Case> cases = {
      {"fill", {"classic", classic100, 4, true, {}}, "fuller"},
      {"oldest without fill", {"classic", classic100, 4, false, {}}, "older"},
      {"other bet", {"classic", {{"ba", wr::Value::Int32(500)}}, 0, true, {}}, "other-bet"},
      {"same number, other width", {"classic", {{"t", wr::Value::Int32(1)}}, 4, true, {}}, "none"},
      {"property not listed", {"classic", {{"pn", wr::Value::Int16(10042)}}, 4, true, {}}, "none"},
      {"other seat count", {"classic", classic100, 2, true, {}}, "none"},
      {"other lobby", {"master", classic100, 4, true, {}}, "none"},
  };
  for (const Case& item : cases) {
    Client seeker = SignIn(std::string("seeker-") + item.name);
    Send(seeker, item.request);
    wr::OperationResponse response = LastResponse(seeker);
    EXPECT_EQ(RoomOf(response), item.expected) << item.name;
    // The seeker leaves again, or the head counts would shift and the next case would choose among
    // changed rooms.
    if (response.code == wr::ReturnCode::Ok) Send(seeker, wr::LeaveRoomRequest{false});
    if (item.expected == "none") {
      EXPECT_EQ(response.code, wr::ReturnCode::NoMatchFound) << item.name;
    }
  }
}

TEST_F(RoomServiceTest, HiddenClosedAndFullRoomsTakeNobodyNew) {
  Client host = SignIn("host");
  Create(host, "table", Listed(2, 1, 100));
  Client guest = SignIn("guest");
  Client late = SignIn("late");

  // The first flag says whether the room is open, the second whether random joins can find it;
  // nullopt stands for a flag that is not to change.
  Send(host, wr::SetRoomFlagsRequest{std::nullopt, false});
  Send(late, wr::JoinRandomRoomRequest{"", {}, 0, true, {}});
  EXPECT_EQ(LastResponse(late).code, wr::ReturnCode::NoMatchFound) << "hidden from random joins";
  EXPECT_EQ(Join(guest, "table").code, wr::ReturnCode::Ok) << "but joinable by name";
  EXPECT_EQ(Join(late, "table").code, wr::ReturnCode::RoomFull);

  // Frees a seat, so that the next refusal comes from the closed flag and not from a full room.
  Send(guest, wr::LeaveRoomRequest{false});
  Send(host, wr::SetRoomFlagsRequest{false, std::nullopt});
  EXPECT_EQ(Join(late, "table").code, wr::ReturnCode::RoomClosed);
}

TEST_F(RoomServiceTest, ARoomTakesAUserOnceWhenItChecksUsers) {
  Client phone = SignIn("ann");
  Client tablet = SignIn("ann");
  Create(phone, "table", Options(4));
  EXPECT_EQ(Join(tablet, "table").code, wr::ReturnCode::UserAlreadyInRoom);
  // The name is taken as well, yet being in a room already is what gets reported. The tablet is in
  // no room, so it hears that the room exists.
  Send(phone, wr::CreateRoomRequest{"table", "", Options(4), {}});
  EXPECT_EQ(LastResponse(phone).code, wr::ReturnCode::NotAllowedNow) << "already in a room";
  Send(tablet, wr::CreateRoomRequest{"table", "", Options(4), {}});
  EXPECT_EQ(LastResponse(tablet).code, wr::ReturnCode::RoomExists);
}

TEST_F(RoomServiceTest, RoomOptionsOutOfBoundsAreRefused) {
  Client ann = SignIn("ann");
  // One seat count that is too high, a negative time to live, and one that is a millisecond over
  // the limit.
  for (const wr::RoomOptions& options : {Options(65), Options(4, -1), Options(4, wr::kMaxTimeToLiveMs + 1)}) {
    Send(ann, wr::CreateRoomRequest{"table", "", options, {}});
    EXPECT_EQ(LastResponse(ann).code, wr::ReturnCode::InvalidRequest);
  }
  Send(ann, wr::CreateRoomRequest{"", "", Options(4), {}});
  EXPECT_EQ(LastResponse(ann).code, wr::ReturnCode::InvalidRequest);
}

}  // namespace
}  // namespace rooms_testing
