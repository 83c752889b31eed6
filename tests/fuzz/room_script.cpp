/*
 * Plays one scripted match at a table of two and turns it into growing seed inputs for the room
 * fuzz readers. TableOfTwo lists the client packets in order of play, built from the small helpers
 * above it. RoomServerSeeds writes those packets down as they are, while RoomClientSeeds feeds
 * them to a real RoomService and keeps what it answers on connection 1. Later packets lean on
 * earlier ones, so a changed order changes the states that both sets of seeds reach.
 */
#include "fuzz/room_script.h"

#include "fuzz/fuzz_input.h"
#include "server/rooms/room_service.h"
#include "support/room_test_doubles.h"
#include "wire/realtime/codec.h"

namespace fuzzing {
namespace {

namespace wr = wire::realtime;

// The token must match the one RoomClientSeeds issues for the same user, or the sign-in no longer
// fits the authenticator.
wr::AuthenticateRequest SignIn(const std::string& user) {
  return {"app", "1.0", "eu", user, wr::ClientRole::User, {{"username", user}, {"token", "token-" + user}}};
}

// Two seats, so Bob's join fills the table. His random join filters on "t" equal to 1, which is
// the value set here and listed in the lobby.
wr::RoomOptions TableOptions() {
  wr::RoomOptions options;
  options.maxPlayers = 2;
  options.publishUserId = true;
  options.checkUserOnJoin = true;
  options.playerTtlMs = 15000;
  options.properties = {{"t", wr::Value::Byte(1)}, {"ba", wr::Value::Int32(100)}};
  options.listedInLobby = {"t", "ba"};
  return options;
}

wr::ActorIntro Seat(const std::string& nickname) {
  return {nickname, {{"c", wr::Value::Byte(1)}, {"bt", wr::Value::Bool(false)}}};
}

}  // namespace

std::vector<ScriptedPacket> TableOfTwo() {
  wr::EventData move{{1, wr::Value::Byte(1)}, {3, wr::Value::Int32(2)}};
  wr::EventData chat{{1, wr::Value::Byte(2)}, {4, wr::Value::Text("hello")}};
  wr::Value tokens =
      wr::Value::Items({wr::Value::Int32(0), wr::Value::Int32(5), wr::Value::Int32(0), wr::Value::Int32(0)});
  wr::Value joint = wr::Value::Custom(1, {0, 1, 0, 2});
  return {
      {1, {0, SignIn("ann")}},
      {1, {0, wr::JoinLobbyRequest{}}},
      {1, {0, wr::CreateRoomRequest{"table-1", "classic", TableOptions(), Seat("Ann")}}},
      {2, {0, SignIn("bob")}},
      {2, {0, wr::JoinRandomRoomRequest{"classic", {{"t", wr::Value::Byte(1)}}, 2, true, Seat("Bob")}}},
      {1, {0, wr::SetPropertiesRequest{1, "tk", tokens, true}}},
      {1, {0, wr::SetPropertiesRequest{1, "jt", wr::Value::Items({joint, joint}), false}}},
      {1, {0, wr::SetPropertiesRequest{0, "ct", wr::Value::Byte(1), true}}},
      {1, {0, wr::RaiseEventRequest{5, move, wr::Receivers::All, {}, true}}},
      {2, {0, wr::RaiseEventRequest{11, chat, wr::Receivers::Listed, {1}, false}}},
      {1, {0, wr::SetRoomFlagsRequest{false, false}}},
      {2, {0, wr::LeaveRoomRequest{true}}},
      {2, {0, wr::RejoinRoomRequest{"table-1"}}},
      {3, {1, SignIn("cy")}},
      {3, {1, wr::JoinRoomRequest{"table-1", Seat("Cy")}}},
      {2, {0, wr::DisconnectRequest{}}},
  };
}

// Each seed is the script up to one more packet: the first holds Ann's sign-in alone, the
// sixteenth the whole match.
std::vector<std::string> RoomServerSeeds() {
  std::string whole;
  std::vector<std::string> seeds;
  for (const ScriptedPacket& packet : TableOfTwo()) {
    // The server reader takes the link as 1 + step % 3, so link 3 is written as 2. The higher bits
    // stay zero, which means no tick, no drop and no time passing.
    std::string one(1, static_cast<char>(packet.link - 1));
    AppendChunk(one, wr::Encode(packet.message));
    whole += one;
    seeds.push_back(whole);
  }
  return seeds;
}

std::vector<std::string> RoomClientSeeds() {
  rooms_testing::TableAuthenticator authenticator;
  for (const char* user : {"ann", "bob", "cy"}) authenticator.Issue("app", user, std::string("token-") + user);
  rooms_testing::RecordingWebhooks webhooks;
  server::rooms::RoomService service(authenticator, webhooks);
  std::string answers;
  std::vector<std::string> seeds;
  for (const ScriptedPacket& packet : TableOfTwo()) {
    service.Receive(packet.link, packet.message, 0);
    for (const server::rooms::Outgoing& out : service.TakeOutgoing()) {
      // Packets from the other links are still received above, because what they do can cause
      // messages to Ann.
      if (out.connection != 1) continue;
      // A zero step byte tells the client reader to deliver the message, without losing the link
      // or acting.
      answers.push_back('\0');
      AppendChunk(answers, wr::Encode(out.message));
      seeds.push_back(answers);
    }
  }
  return seeds;
}

}  // namespace fuzzing
