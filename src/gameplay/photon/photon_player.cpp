/*
 * Signs one seat in to the realtime service and translates the base client's callbacks into events
 * that others can subscribe to. connect checks the credentials, fills in identity and avatar and
 * starts the connection. After that, the overrides let the base class handle a callback before
 * raising anything, so listeners find the client's state already updated. Joins and leaves count
 * only on the game server and are sorted by whether the actor is this client itself.
 */
#include "gameplay/photon/photon_player.h"

#include "gameplay/photon/photon_constants.h"
#include "toolbox/logging/log.h"

namespace Kestrune::ToolBox::Photon {

namespace pr = platform::realtime;
namespace wr = wire::realtime;
using Common::Utilities::Logger::Log;

Player::Player(std::shared_ptr<pr::RoomLinkHub> hub) : RealtimeClient(std::move(hub)) {}

void Player::connect(const std::string& aUID, const std::string& aAuthToken, const std::string& aNickname,
                     const std::string& aAvatar) {
  // Refused before anything is set, so earlier settings stay as they were.
  if (aUID.empty() || aAuthToken.empty()) {
    OnConnectError.Raise("UserId or AuthToken cannot be emtpy!");
    return;
  }
  SetAppId(std::string(Constants::AppId));
  SetAppVersion(std::string(Constants::AppVersion));
  SetUserId(aUID);
  // A client that signs in again (a rejoin) carries the new token alone.
  ClearAuthParameters();
  AddAuthParameter("username", aUID);
  AddAuthParameter("token", aAuthToken);
  SetNickName(aNickname);
  std::string avatar = aAvatar.empty() ? Constants::DefaultAvatar() : aAvatar;
  // Set before connecting, so the avatar is in place by the time a room is entered.
  LocalPlayer().properties[std::string(Constants::PropertyAvatar)] = wr::Value::Text(avatar);
  Log::Debug("PHOTON: PLAYER: CONNECT: Connecting to region => {0}", _region);
  // Reports only a connection that could not be started; a refused sign-in arrives later, through
  // OnOperationResponse.
  if (!ConnectToRegionMaster(_region)) OnConnectError.Raise("Could not connect to master server!");
}

void Player::DebugReturn(pr::DebugLevel level, const std::string& message) {
  RealtimeClient::DebugReturn(level, message);
  switch (level) {
    case pr::DebugLevel::Error:
      Log::Error("PHOTON: PLAYER: {0}", message);
      break;
    case pr::DebugLevel::Warning:
      Log::Warning("PHOTON: PLAYER: {0}", message);
      break;
    case pr::DebugLevel::Info:
    case pr::DebugLevel::All:
      Log::Info("PHOTON: PLAYER: {0}", message);
      break;
    case pr::DebugLevel::Off:
      break;
  }
}

void Player::OnStatusChanged(StatusCode status) {
  const char* server = Server() == pr::ServerKind::GameServer ? "GameServer" : "MasterServer";
  Log::Debug("PHOTON: PLAYER: STATUS: {0}: {1} => {2}", server, static_cast<int>(State()), static_cast<int>(status));
  // Read before the base class handles the status, because that call can change State() and the
  // Disconnect case compares both ends of the change.
  pr::ClientState before = State();
  RealtimeClient::OnStatusChanged(status);
  switch (status) {
    case StatusCode::Disconnect:
      // Counts only a requested disconnect that has run to its end, from Disconnecting to
      // Disconnected; a Disconnect in any other state raises nothing here.
      if (before == pr::ClientState::Disconnecting && State() == pr::ClientState::Disconnected) OnDisconnect.Raise();
      break;
    case StatusCode::SendError:
    case StatusCode::TimeoutDisconnect:
    case StatusCode::DisconnectByServer:
    case StatusCode::DisconnectByServerUserLimit:
    case StatusCode::DisconnectByServerLogic:
      OnDisconnectError.Raise(status);
      break;
    case StatusCode::Connect:
      break;
  }
}

void Player::OnOperationResponse(const wr::OperationResponse& response) {
  RealtimeClient::OnOperationResponse(response);
  bool ok = response.code == wr::ReturnCode::Ok;
  switch (response.operation) {
    case wr::Operation::JoinLobby:
      // Reaching the lobby, not passing authentication, is what counts as connected.
      OnConnect.Raise();
      break;
    case wr::Operation::JoinRandomRoom:
      // Raised for success and failure alike, unlike the cases below, which report failure only; a
      // successful entry shows as the client's own Join event.
      OnFindGame.Raise(ok);
      break;
    case wr::Operation::Authenticate:
      if (!ok) OnConnectError.Raise(pr::DescribeResponse(response));
      break;
    case wr::Operation::CreateRoom:
    case wr::Operation::JoinRoom:
    case wr::Operation::RejoinRoom:
      if (!ok) OnGameJoinFailed.Raise(pr::DescribeResponse(response));
      break;
    default:
      break;
  }
}

// Compares user ids, not actor numbers. An empty id never matches, so an actor without one is not
// taken for this client even while UserId() is empty too.
bool Player::_isOwn(const pr::RoomEvent& event) const {
  const wr::ActorSnapshot* actor = event.Actor();
  return actor != nullptr && !actor->userId.empty() && actor->userId == UserId();
}

void Player::OnEvent(const pr::RoomEvent& event) {
  RealtimeClient::OnEvent(event);
  std::uint8_t code = event.Code();
  bool onGameServer = Server() == pr::ServerKind::GameServer;
  if (code == static_cast<std::uint8_t>(wr::EventCode::Leave)) {
    if (!onGameServer) return;
    const auto* leave = std::get_if<wr::LeaveEvent>(&event.Wire());
    // Tested before the inactive flag, so the client's own leave is reported as OnGameLeft even
    // when it is marked inactive.
    if (_isOwn(event)) {
      OnGameLeft.Raise(event.ActorNumber());
    } else if (leave != nullptr && leave->inactive) {
      // Inactive means the actor's place is kept; a leave without that flag, or without leave
      // data, is treated as final.
      OnPlayerDropped.Raise(event.ActorNumber());
    } else {
      OnPlayerLeft.Raise(event.ActorNumber());
    }
  } else if (code == static_cast<std::uint8_t>(wr::EventCode::Join)) {
    if (!onGameServer) return;
    if (_isOwn(event)) {
      OnGameEntered.Raise(event.ActorNumber());
    } else {
      OnPlayerJoined.Raise(event.ActorNumber());
    }
  } else if (code <= wr::kMaxCustomEventCode) {
    // Game events pass on whichever server the client is on; higher codes that are neither Join
    // nor Leave raise nothing here.
    OnGameEvent.Raise(event);
  }
}

}  // namespace Kestrune::ToolBox::Photon
