/*
 * Keeps one seat's connection state and drives it from Service. Connecting takes a slot on the
 * shared hub; Service then pumps the hub, signs in once the link stands, hands each message to a
 * callback and last reports a loss. The base callbacks move state_, room_ and inLobby_, which
 * decide what requests are allowed next. Statuses and texts raised by requests wait in pending_
 * for Service. A callback may give up the slot, so Service tests slot_ again before it goes on.
 */
#include "platform/realtime/realtime_client.h"

#include <fmt/format.h>

namespace platform::realtime {

namespace wr = wire::realtime;

namespace {

// None and Closed have no status of their own. Service follows whatever this returns with a plain
// Disconnect.
StatusCode StatusOfLoss(engine::RoomLinkLoss loss) {
  switch (loss) {
    case engine::RoomLinkLoss::TimedOut:
      return StatusCode::TimeoutDisconnect;
    case engine::RoomLinkLoss::ClosedByServer:
      return StatusCode::DisconnectByServer;
    case engine::RoomLinkLoss::RefusedByServer:
      return StatusCode::DisconnectByServerLogic;
    case engine::RoomLinkLoss::ServerFull:
      return StatusCode::DisconnectByServerUserLimit;
    case engine::RoomLinkLoss::SendFailed:
      return StatusCode::SendError;
    case engine::RoomLinkLoss::None:
    case engine::RoomLinkLoss::Closed:
      break;
  }
  return StatusCode::Disconnect;
}

}  // namespace

RealtimeClient::RealtimeClient(std::shared_ptr<RoomLinkHub> hub) : hub_(std::move(hub)) {}

RealtimeClient::~RealtimeClient() {
  if (!slot_) return;
  // Past the link's opening the service knows this client; it is told, so that the actor goes at once.
  bool known = state_ != ClientState::ConnectingToMaster && hub_->IsConnected(*slot_);
  if (known) hub_->Send(*slot_, wr::DisconnectRequest{});
  // While a farewell is awaited the slot stays taken. If the send above failed, the link is gone
  // and the slot is free at once.
  hub_->Detach(*slot_, known);
}

void RealtimeClient::AddAuthParameter(std::string key, std::string value) {
  authParameters_.emplace_back(std::move(key), std::move(value));
}

bool RealtimeClient::ConnectToRegionMaster(const std::string& region) {
  if (state_ != ClientState::Disconnected || appId_.empty()) return false;
  // Opens the link if no other client has; signing in waits for a Service call that finds it
  // connected. On failure the state stays Disconnected, so the call can be repeated.
  slot_ = hub_->Attach();
  if (!slot_) return false;
  region_ = region;
  inLobby_ = false;
  state_ = ClientState::ConnectingToMaster;
  return true;
}

void RealtimeClient::Disconnect() {
  if (state_ == ClientState::Disconnected || state_ == ClientState::Disconnecting) return;
  // Before the sign-in there is nobody to tell, and a failed send would count as a loss for every
  // client on the link.
  bool known = slot_ && state_ != ClientState::ConnectingToMaster && hub_->IsConnected(*slot_);
  state_ = ClientState::Disconnecting;
  // The service's answer ends the disconnect; without a link to ask, it ends at the next service.
  if (!known || !Send(wr::DisconnectRequest{})) {
    LeaveLink(false);
    pending_.emplace_back(StatusCode::Disconnect);
  }
}

void RealtimeClient::Service() {
  // Runs without a slot too: a disconnect that had no link to ask ends here.
  DispatchPending();
  if (!slot_) return;
  // Fills the inboxes of all clients on the link, not just this one's.
  hub_->Pump();
  if (state_ == ClientState::ConnectingToMaster && hub_->IsConnected(*slot_)) OnStatusChanged(StatusCode::Connect);
  if (!slot_) return;
  // Take empties the inbox in one go, so messages behind one that ends the connection are dropped.
  for (const wr::ServerMessage& message : hub_->Take(*slot_)) {
    Dispatch(message);
    if (!slot_) return;
  }
  // Read after the messages, so that what arrived ahead of the loss is still handled. The cause is
  // reported first, and that call already frees the slot.
  if (std::optional<engine::RoomLinkLoss> loss = hub_->Loss(*slot_)) {
    OnStatusChanged(StatusOfLoss(*loss));
    OnStatusChanged(StatusCode::Disconnect);
  }
  // Delivers what the callbacks above have noted; the early returns leave it to the next call.
  DispatchPending();
}

void RealtimeClient::DispatchPending() {
  while (!pending_.empty()) {
    // Taken out before the callback runs, since the callback may add to the queue.
    Pending next = std::move(pending_.front());
    pending_.pop_front();
    if (const auto* status = std::get_if<StatusCode>(&next)) {
      OnStatusChanged(*status);
    } else {
      const auto& [level, text] = std::get<std::pair<DebugLevel, std::string>>(next);
      DebugReturn(level, text);
    }
  }
}

void RealtimeClient::Dispatch(const wr::ServerMessage& message) {
  if (const auto* response = std::get_if<wr::OperationResponse>(&message.reply)) {
    if (response->operation == wr::Operation::Disconnect) {
      OnStatusChanged(StatusCode::Disconnect);
    } else {
      OnOperationResponse(*response);
    }
    return;
  }
  OnEvent(RoomEvent(message.reply));
}

void RealtimeClient::DebugReturn(DebugLevel /*level*/, const std::string& /*message*/) {}

void RealtimeClient::OnStatusChanged(StatusCode status) {
  if (status == StatusCode::Connect) {
    if (state_ != ClientState::ConnectingToMaster) return;
    state_ = ClientState::Authenticating;
    // The result needs no check: the hub records a failed send as a loss, which the same Service
    // call then finds.
    Send(wr::AuthenticateRequest{appId_, appVersion_, region_, userId_, role_, authParameters_});
    return;
  }
  // Any status but Connect ends the connection, whatever its cause.
  state_ = ClientState::Disconnected;
  LeaveLink(false);
}

void RealtimeClient::OnOperationResponse(const wr::OperationResponse& response) {
  bool ok = response.code == wr::ReturnCode::Ok;
  switch (response.operation) {
    case wr::Operation::Authenticate:
      if (!ok) {
        // A refused sign-in ends here without a status callback; an override learns of it from the
        // response.
        state_ = ClientState::Disconnected;
        LeaveLink(false);
      } else if (autoJoinLobby_) {
        // Set before the call, because OpJoinLobby refuses while the state is still
        // Authenticating.
        state_ = ClientState::ConnectedToMaster;
        OpJoinLobby();
      } else {
        state_ = ClientState::ConnectedToMaster;
      }
      break;
    case wr::Operation::JoinLobby:
      // A refused move to another lobby leaves the client in the one it had.
      inLobby_ = inLobby_ || ok;
      // A late answer must not pull the client out of another state, such as Disconnecting.
      if (state_ == ClientState::JoiningLobby) state_ = OutsideRoomState();
      break;
    case wr::Operation::CreateRoom:
    case wr::Operation::JoinRoom:
    case wr::Operation::JoinRandomRoom:
    case wr::Operation::RejoinRoom:
      AfterRoomAnswer(response);
      break;
    case wr::Operation::LeaveRoom:
      // The response code is not consulted. Lobby membership goes with the room, so the lobby is
      // joined anew.
      room_.reset();
      localActor_.number = -1;
      state_ = ClientState::ConnectedToMaster;
      inLobby_ = false;
      if (autoJoinLobby_) OpJoinLobby();
      break;
    default:
      if (!ok) Note(DebugLevel::Error, DescribeResponse(response));
      break;
  }
}

void RealtimeClient::AfterRoomAnswer(const wr::OperationResponse& response) {
  // An answer counts only while one is awaited; after Disconnect() it is ignored.
  if (state_ != ClientState::Joining) return;
  // Ok without a room snapshot is treated as a refusal.
  if (response.code == wr::ReturnCode::Ok && response.room) {
    room_.emplace(*response.room, response.ownActor);
    localActor_.number = response.ownActor;
    state_ = ClientState::Joined;
  } else {
    state_ = OutsideRoomState();
  }
}

void RealtimeClient::OnEvent(const RoomEvent& event) {
  if (room_) room_->Apply(event.Wire());
}

void RealtimeClient::LeaveLink(bool awaitFarewell) {
  room_.reset();
  localActor_.number = -1;
  inLobby_ = false;
  // A loss raises two statuses, so this runs twice; the second time there is no slot and the hub
  // is left alone.
  if (slot_) hub_->Detach(*slot_, awaitFarewell);
  slot_.reset();
}

ClientState RealtimeClient::OutsideRoomState() const {
  // inLobby_ survives an attempt to enter a room, so a refused join leads back to JoinedLobby.
  return inLobby_ ? ClientState::JoinedLobby : ClientState::ConnectedToMaster;
}

ServerKind RealtimeClient::Server() const {
  // Derived from the state alone; the slot stays the same inside a room and out of it.
  bool inGame = state_ == ClientState::Joining || state_ == ClientState::Joined || state_ == ClientState::Leaving;
  return inGame ? ServerKind::GameServer : ServerKind::MasterServer;
}

bool RealtimeClient::IsConnected() const {
  // Authenticating and Disconnecting count as connected here, though not as ready.
  return state_ != ClientState::Disconnected && state_ != ClientState::ConnectingToMaster;
}

bool RealtimeClient::IsConnectedAndReady() const {
  return state_ == ClientState::ConnectedToMaster || state_ == ClientState::JoinedLobby ||
         state_ == ClientState::Joined;
}

RoomActor& RealtimeClient::LocalPlayer() {
  // In a room the reference leads into room_ and ends with it. Changes made there are not copied
  // back to localActor_.
  RoomActor* own = room_ ? room_->FindActor(room_->OwnActor()) : nullptr;
  return own != nullptr ? *own : localActor_;
}

const RoomActor& RealtimeClient::LocalPlayer() const {
  const RoomActor* own = room_ ? room_->FindActor(room_->OwnActor()) : nullptr;
  return own != nullptr ? *own : localActor_;
}

void RealtimeClient::Note(DebugLevel level, std::string message) {
  pending_.emplace_back(std::pair{level, std::move(message)});
}

std::string DescribeResponse(const wr::OperationResponse& response) {
  return fmt::format("OperationResponse {}: ReturnCode: {} ({}).", static_cast<int>(response.operation),
                     static_cast<int>(response.code), response.message);
}

}  // namespace platform::realtime
