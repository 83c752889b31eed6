/*
 * Turns calls into requests on the client's slot. Lobby and room operations check the state, send,
 * and only then move to JoiningLobby, Joining or Leaving, which bars another such request until
 * the answer arrives. Property and flag writes inside a room change the local view first and leave
 * the state alone.
 */
#include <fmt/format.h>

#include "platform/realtime/realtime_client.h"

// The requests a client makes of the service.
namespace platform::realtime {

namespace wr = wire::realtime;

// False without a slot, without a link, or once the hub has recorded a loss for this client. A
// send that fails becomes a loss for every client of the hub.
bool RealtimeClient::Send(wr::Request request) { return slot_ && hub_->Send(*slot_, std::move(request)); }

bool RealtimeClient::OpJoinLobby(const std::string& lobby) {
  // JoinedLobby is let through as well, so a client can move from one lobby to another.
  if (state_ != ClientState::ConnectedToMaster && state_ != ClientState::JoinedLobby) return false;
  if (!Send(wr::JoinLobbyRequest{lobby})) return false;
  state_ = ClientState::JoiningLobby;
  return true;
}

bool RealtimeClient::EnterRoom(wr::Request request) {
  if (state_ != ClientState::ConnectedToMaster && state_ != ClientState::JoinedLobby) return false;
  if (!Send(std::move(request))) return false;
  // AfterRoomAnswer leads on from here, to Joined or back to the state outside a room.
  state_ = ClientState::Joining;
  return true;
}

bool RealtimeClient::OpCreateRoom(const std::string& name, const wr::RoomOptions& options, const std::string& lobby) {
  return EnterRoom(wr::CreateRoomRequest{name, lobby, options, {localActor_.nickname, localActor_.properties}});
}

bool RealtimeClient::OpJoinRoom(const std::string& name) {
  return EnterRoom(wr::JoinRoomRequest{name, {localActor_.nickname, localActor_.properties}});
}

bool RealtimeClient::OpJoinRandomRoom(const JoinRandomRoomParams& params) {
  return EnterRoom(wr::JoinRandomRoomRequest{params.lobby,
                                             params.expected,
                                             params.maxPlayers,
                                             params.fillRoom,
                                             {localActor_.nickname, localActor_.properties}});
}

// Unlike the other ways in, this sends no nickname or properties.
bool RealtimeClient::OpRejoinRoom(const std::string& name) { return EnterRoom(wr::RejoinRoomRequest{name}); }

bool RealtimeClient::OpLeaveRoom(bool becomeInactive) {
  // The state is tested first, so nothing is sent outside a room. room_ itself stays until the
  // answer.
  if (state_ != ClientState::Joined || !Send(wr::LeaveRoomRequest{becomeInactive})) return false;
  state_ = ClientState::Leaving;
  return true;
}

bool RealtimeClient::OpSetPropertiesOfActor(std::int32_t actor, const std::string& key, const wr::Value& value,
                                            bool forward) {
  if (!InRoom()) {
    // Once a room or link has been left the own number is -1, so a caller passes
    // LocalPlayer().number rather than a number it kept.
    if (actor == localActor_.number && !forward) {
      SetOrErase(localActor_.properties, key, value);
      return true;
    }
    // Queued, so the text reaches DebugReturn during Service and not inside this call.
    Note(DebugLevel::Error, fmt::format("Property {} of actor {} not set: not in a room", key, actor));
    return false;
  }
  if (room_->FindActor(actor) == nullptr) {
    Note(DebugLevel::Error, fmt::format("Property {} not set: no actor {} in the room", key, actor));
    return false;
  }
  // Not rolled back when the send fails: the link is then lost, and the room goes with it.
  room_->SetProperty(actor, key, value);
  return Send(wr::SetPropertiesRequest{actor, key, value, forward});
}

bool RealtimeClient::OpSetPropertiesOfRoom(const std::string& key, const wr::Value& value, bool forward) {
  if (!InRoom()) {
    Note(DebugLevel::Error, fmt::format("Room property {} not set: not in a room", key));
    return false;
  }
  // Actor number 0 stands for the room itself, here and in the request.
  room_->SetProperty(0, key, value);
  return Send(wr::SetPropertiesRequest{0, key, value, forward});
}

bool RealtimeClient::OpSetRoomFlags(std::optional<bool> open, std::optional<bool> visible) {
  if (!InRoom()) return false;
  room_->SetFlags(open, visible);
  return Send(wr::SetRoomFlagsRequest{open, visible});
}

bool RealtimeClient::OpRaiseEvent(std::uint8_t code, std::optional<wr::EventData> data,
                                  const RaiseEventOptions& options) {
  // Codes above the limit still fit the byte but are not the game's to use; they are refused
  // without a note.
  if (!InRoom() || code > wr::kMaxCustomEventCode) return false;
  return Send(wr::RaiseEventRequest{code, std::move(data), options.receivers, options.targetActors, options.forward});
}

}  // namespace platform::realtime
