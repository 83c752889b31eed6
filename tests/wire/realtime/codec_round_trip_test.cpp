/*
 * Encodes requests and replies, decodes the bytes and compares the result with the original by
 * equality. TypedProperties and SomeOptions supply shared sample data, so the same mix of value
 * types passes through actors, rooms and events. A final test checks that numbers of different
 * widths stay distinct even when their value is the same.
 */
#include <gtest/gtest.h>

#include "wire/realtime/codec.h"

namespace wr = wire::realtime;

namespace {

// Every width keeps its type, arrays nest, and a game's own type travels as its code and bytes.
wr::Properties TypedProperties() {
  return {
      {"b", wr::Value::Byte(2)},
      {"s", wr::Value::Int16(-2)},
      {"i", wr::Value::Int32(-70000)},
      {"f", wr::Value::Bool(true)},
      {"n", wr::Value::Text("Zoë")},
      {"tk", wr::Value::Items({wr::Value::Int32(0), wr::Value::Int32(58)})},
      {"jt", wr::Value::Items(
                 {wr::Value::Custom(1, {0x00, 0x02, 0x00, 0x00}), wr::Value::Custom(1, {0xFF, 0xFF, 0xFF, 0xFF})})},
      {"deep", wr::Value::Items({wr::Value::Items({wr::Value::Items({wr::Value::Byte(1)})})})},
  };
}

wr::RoomOptions SomeOptions() {
  wr::RoomOptions options;
  options.maxPlayers = 4;
  options.visible = false;
  options.checkUserOnJoin = true;
  options.publishUserId = true;
  // The two times differ, so a codec that swapped them would fail the comparison.
  options.playerTtlMs = 15000;
  options.emptyRoomTtlMs = 60000;
  options.properties = {{"t", wr::Value::Byte(1)}, {"ba", wr::Value::Int32(100)}, {"pn", wr::Value::Int16(10042)}};
  // Names only two of the three properties, so the list has to travel separately from the table.
  options.listedInLobby = {"t", "ba"};
  return options;
}

TEST(RealtimeCodec, EveryRequestComesBackAsItWasSent) {
  wr::ActorIntro intro{"Ann", TypedProperties()};
  // Some requests appear twice to cover both forms of an optional or variable part: a filled and
  // an empty value, or event data present and absent. The room flags request sets one flag to
  // false and leaves the other unset, which must not come back as the same thing.
  std::vector<wr::Request> requests = {
      wr::AuthenticateRequest{
          "app", "1.2", "eu", "u1", wr::ClientRole::HostedSeat, {{"username", "u1"}, {"token", "t"}}},
      wr::JoinLobbyRequest{"classic"},
      wr::CreateRoomRequest{"u1-10042", "classic", SomeOptions(), intro},
      wr::JoinRoomRequest{"u1-10042", intro},
      wr::JoinRandomRoomRequest{"classic", {{"t", wr::Value::Byte(1)}}, 4, true, intro},
      wr::RejoinRoomRequest{"u1-10042"},
      wr::LeaveRoomRequest{true},
      wr::SetPropertiesRequest{2, "kk", wr::Value::Bool(true), true},
      wr::SetPropertiesRequest{0, "ct", wr::Value(), false},
      wr::SetRoomFlagsRequest{false, std::nullopt},
      wr::RaiseEventRequest{
          5, wr::EventData{{1, wr::Value::Byte(3)}, {3, wr::Value::Int32(2)}}, wr::Receivers::Listed, {1, 3}, false},
      wr::RaiseEventRequest{9, std::nullopt, wr::Receivers::Master, {}, true},
      wr::DisconnectRequest{},
  };
  for (const wr::Request& request : requests) {
    wr::ClientMessage message{7, request};
    wr::Decoded<wr::ClientMessage> decoded = wr::DecodeClientMessage(wr::Encode(message));
    // index() gives the request's type within the variant, not its place in this list, so both
    // SetPropertiesRequest entries print the same number.
    ASSERT_TRUE(decoded.message) << "request " << request.index() << ": " << decoded.error;
    EXPECT_EQ(*decoded.message, message) << "request " << request.index();
  }
}

TEST(RealtimeCodec, EveryReplyComesBackAsItWasSent) {
  wr::ActorSnapshot actor{3, "u3", "Cy", TypedProperties(), true};
  // The second actor has empty texts and no properties, so empty fields must survive beside full
  // ones.
  wr::RoomSnapshot room{"u1-10042", "classic", SomeOptions(), {actor, wr::ActorSnapshot{1, "", "", {}, false}}, 1};
  // Covers a response with a room and one without, an empty array as a property value, and custom
  // events with and without data, one of them with code 0.
  std::vector<wr::Reply> replies = {
      wr::OperationResponse{wr::Operation::RejoinRoom, wr::ReturnCode::Ok, "", room, 3},
      wr::OperationResponse{wr::Operation::Authenticate, wr::ReturnCode::AuthenticationFailed, "no", std::nullopt, 0},
      wr::JoinEvent{actor, 1},
      wr::LeaveEvent{actor, true, 0},
      wr::PropertiesChangedEvent{1, 3, "dr", wr::Value::Items({})},
      wr::RoomFlagsChangedEvent{1, false, false},
      wr::CustomEvent{200, 1, wr::EventData{{4, wr::Value::Text("hi")}}},
      wr::CustomEvent{0, 2, std::nullopt},
  };
  for (const wr::Reply& reply : replies) {
    wr::ServerMessage message{1, reply};
    wr::Decoded<wr::ServerMessage> decoded = wr::DecodeServerMessage(wr::Encode(message));
    ASSERT_TRUE(decoded.message) << "reply " << reply.index() << ": " << decoded.error;
    EXPECT_EQ(*decoded.message, message) << "reply " << reply.index();
  }
}

// Msgpack writes a small number such as 2 in the same single byte whatever its declared width, so
// the type can only survive through the kind sent beside it.
TEST(RealtimeCodec, ByteAndWiderNumbersOfOneValueStayApart) {
  wr::ClientMessage message{0, wr::SetPropertiesRequest{1, "c", wr::Value::Byte(2), false}};
  wr::Decoded<wr::ClientMessage> decoded = wr::DecodeClientMessage(wr::Encode(message));
  ASSERT_TRUE(decoded.message);
  // This refers into the decoded message, which must outlive it.
  const wr::Value& value = std::get<wr::SetPropertiesRequest>(decoded.message->request).value;
  // As returns a null pointer when the value holds another type, so a Byte is not readable as an
  // Int32 even though 2 would fit.
  EXPECT_NE(value.As<std::uint8_t>(), nullptr);
  EXPECT_EQ(value.As<std::int32_t>(), nullptr);
  EXPECT_NE(value, wr::Value::Int32(2));
  EXPECT_NE(value, wr::Value::Int16(2));
}

}  // namespace
