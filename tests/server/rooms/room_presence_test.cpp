/*
 * Follows what happens to actors, the master role and the room itself when players drop, leave,
 * disconnect or come back. A drop, or a leave with true, keeps the seat for the player's time to
 * live; a leave with false gives it up at once. The tests move the clock by hand and empty an
 * observer's inbox before a step of interest, so that the events counted afterwards belong to that
 * step.
 */
#include "room_service_fixture.h"

namespace rooms_testing {
namespace {

// Picks out the events of one type in the order they came; replies of other types are skipped.
template <class Event>
std::vector<Event> Only(const std::vector<wr::Reply>& replies) {
  std::vector<Event> found;
  for (const wr::Reply& reply : replies) {
    if (const auto* event = std::get_if<Event>(&reply)) found.push_back(*event);
  }
  return found;
}

TEST_F(RoomServiceTest, ADroppedActorWaitsItsTimeToLiveAndRejoinsWithThePresentState) {
  Client ann = SignIn("ann");
  Client bob = SignIn("bob");
  Create(ann, "table", Options(2, 15000));
  std::int32_t bobActor = Join(bob, "table").ownActor;
  // Clears what ann has heard so far, such as bob's join, so the next take holds just what the
  // drop caused.
  Take(ann);

  Drop(bob);
  std::vector<wr::LeaveEvent> leaves = Only<wr::LeaveEvent>(Take(ann));
  ASSERT_EQ(leaves.size(), 1U);
  EXPECT_TRUE(leaves[0].inactive);
  EXPECT_EQ(leaves[0].actor.userId, "bob");
  // A number addresses that actor, even an absent one, and 0 addresses the room. Both changes
  // happen while bob is away, so finding them later proves that he gets the present state and not
  // the one he left.
  Send(ann, wr::SetPropertiesRequest{bobActor, "c", wr::Value::Byte(3), false});
  Send(ann, wr::SetPropertiesRequest{0, "ct", wr::Value::Byte(1), false});
  // One millisecond short of the 15000 allowed.
  Pass(14999);

  Client back = SignIn("bob");
  Send(back, wr::RejoinRoomRequest{"table"});
  std::vector<wr::Reply> replies = Take(back);
  ASSERT_FALSE(replies.empty());
  // The response has to come ahead of the events; std::get throws if an event is first.
  const auto& response = std::get<wr::OperationResponse>(replies.front());
  ASSERT_EQ(response.code, wr::ReturnCode::Ok);
  EXPECT_EQ(response.ownActor, bobActor);
  EXPECT_EQ(response.room->options.properties.at("ct"), wr::Value::Byte(1));
  // Bob entered second and is at index 1, so this position is not his actor number.
  EXPECT_EQ(response.room->actors.at(1).properties.at("c"), wr::Value::Byte(3));
  EXPECT_FALSE(response.room->actors.at(1).inactive);
  std::vector<wr::JoinEvent> ownJoin = Only<wr::JoinEvent>(replies);
  ASSERT_EQ(ownJoin.size(), 1U) << "the rejoiner hears of its own entry";
  EXPECT_EQ(ownJoin[0].actor.number, bobActor);
  EXPECT_EQ(Only<wr::JoinEvent>(Take(ann)).size(), 1U);
}

TEST_F(RoomServiceTest, AnInactiveActorIsGoneOnceItsTimeToLiveIsOver) {
  Client ann = SignIn("ann");
  Client bob = SignIn("bob");
  Create(ann, "table", Options(2, 15000));
  Join(bob, "table");
  Drop(bob);
  // Discards the first leave event, the one for the drop itself. A second one, with inactive
  // false, follows when the time is up.
  Take(ann);
  // At exactly 15000 ms the seat is already lost, where 14999 still allowed a rejoin.
  Pass(15000);
  std::vector<wr::LeaveEvent> leaves = Only<wr::LeaveEvent>(Take(ann));
  ASSERT_EQ(leaves.size(), 1U);
  EXPECT_FALSE(leaves[0].inactive);
  Client back = SignIn("bob");
  Send(back, wr::RejoinRoomRequest{"table"});
  EXPECT_EQ(LastResponse(back).code, wr::ReturnCode::ActorNotFound);
  EXPECT_EQ(Join(back, "table").code, wr::ReturnCode::Ok) << "its seat is free again";
}

TEST_F(RoomServiceTest, ADeliberateLeaveIsGoneAtOnce) {
  Client ann = SignIn("ann");
  Client bob = SignIn("bob");
  Create(ann, "table", Options(2, 15000));
  Join(bob, "table");
  Take(ann);
  Send(bob, wr::LeaveRoomRequest{false});
  EXPECT_EQ(LastResponse(bob).code, wr::ReturnCode::Ok);
  std::vector<wr::LeaveEvent> leaves = Only<wr::LeaveEvent>(Take(ann));
  ASSERT_EQ(leaves.size(), 1U);
  EXPECT_FALSE(leaves[0].inactive);
  // The clock has not moved, so it is the kind of leave that costs bob his seat and not the 15000
  // ms running out.
  Send(bob, wr::RejoinRoomRequest{"table"});
  EXPECT_EQ(LastResponse(bob).code, wr::ReturnCode::ActorNotFound);

  Client cy = SignIn("cy");
  Join(cy, "table");
  Send(cy, wr::DisconnectRequest{});
  EXPECT_EQ(LastResponse(cy).operation, wr::Operation::Disconnect);
  leaves = Only<wr::LeaveEvent>(Take(ann));
  ASSERT_EQ(leaves.size(), 1U);
  EXPECT_FALSE(leaves[0].inactive) << "a disconnect asked for is a leave on purpose";
}

TEST_F(RoomServiceTest, AnEmptyRoomLastsItsTimeToLive) {
  Client ann = SignIn("ann");
  wr::RoomOptions options = Options(2);
  options.emptyRoomTtlMs = 60000;
  Create(ann, "table", options);
  Send(ann, wr::LeaveRoomRequest{false});
  // After 59999 ms the empty room is still there; the next millisecond completes the 60000 and
  // closes it.
  Pass(59999);
  EXPECT_EQ(service_.RoomCount(), 1U);
  Pass(1);
  EXPECT_EQ(service_.RoomCount(), 0U);
}

// The economy books each match under its room's serial, and forgets it once the room is closed.
TEST_F(RoomServiceTest, ARoomMadeAfterItsRealmEmptiedHasASerialOfItsOwn) {
  Client ann = SignIn("ann");
  std::vector<std::uint64_t> serials;
  for (const char* room : {"first", "second"}) {
    Create(ann, room, Options(2));
    // The webhooks record this event, and its origin is where the room's serial is read from
    // below.
    Send(ann, wr::RaiseEventRequest{9, std::nullopt, wr::Receivers::All, {}, true});
    Send(ann, wr::LeaveRoomRequest{false});
    // Options sets no time to live for an empty room, so one millisecond is enough to close it.
    Pass(1);
    ASSERT_EQ(service_.RoomCount(), 0U);
    serials.push_back(webhooks_.events.back().origin.roomSerial);
    ASSERT_FALSE(webhooks_.closed.empty());
    EXPECT_EQ(webhooks_.closed.back().roomSerial, serials.back());
  }
  EXPECT_NE(serials[0], serials[1]);
}

// The master device's user (actor 1) hosts a computer seat (actor 2) on the same link; another
// device's user is actor 3.
TEST_F(RoomServiceTest, MasterPassesToAnotherDevicesUserAndNeverToASeatThatIgnoresEvents) {
  Client ann = SignIn("ann");
  // Shares ann's link, so the two are told apart by their client numbers alone.
  Client bot = SignIn("ks-bot-00000001", "eu", wr::ClientRole::HostedSeat, ann.link);
  Client bob = SignIn("bob");
  Create(ann, "table", Options(4, 15000));
  Join(bot, "table");
  Join(bob, "table");
  Take(ann);
  Take(bob);

  Send(ann, wr::LeaveRoomRequest{false});
  std::vector<wr::LeaveEvent> seen = Only<wr::LeaveEvent>(Take(bob));
  ASSERT_EQ(seen.size(), 1U);
  EXPECT_EQ(seen[0].master, 3) << "not the computer seat, actor 2";
  // Clears ann's leave from the seat's inbox, so that bob's is the one leave event found next.
  Take(bot);

  // True keeps bob's place while he is away, which lets him rejoin as actor 3 below.
  Send(bob, wr::LeaveRoomRequest{true});
  seen = Only<wr::LeaveEvent>(Take(bot));
  ASSERT_EQ(seen.size(), 1U);
  EXPECT_EQ(seen[0].master, 0) << "only a seat is left: nobody rules";

  Client back = SignIn("bob");
  Send(back, wr::RejoinRoomRequest{"table"});
  // Nobody held the role in the meantime, so it goes to bob as he returns.
  EXPECT_EQ(LastResponse(back).room->master, 3);
}

TEST_F(RoomServiceTest, AMasterDroppingHandsOverToo) {
  Client ann = SignIn("ann");
  Client bob = SignIn("bob");
  Client cy = SignIn("cy");
  Create(ann, "table", Options(4, 15000));
  Join(bob, "table");
  Join(cy, "table");
  Take(cy);
  Drop(ann);
  std::vector<wr::LeaveEvent> seen = Only<wr::LeaveEvent>(Take(cy));
  ASSERT_EQ(seen.size(), 1U);
  // The role goes to bob, actor 2, ahead of cy, actor 3.
  EXPECT_EQ(seen[0].master, 2);
  Client back = SignIn("ann");
  Send(back, wr::RejoinRoomRequest{"table"});
  EXPECT_EQ(LastResponse(back).room->master, 2) << "a master stays master while it is there";
}

}  // namespace
}  // namespace rooms_testing
