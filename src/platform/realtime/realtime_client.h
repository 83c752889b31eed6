#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/realtime/room_event.h"
#include "platform/realtime/room_link_hub.h"
#include "platform/realtime/room_view.h"
#include "platform/realtime/status_code.h"
#include "wire/realtime/messages.h"

namespace platform::realtime {

struct RaiseEventOptions {
  wire::realtime::Receivers receivers = wire::realtime::Receivers::All;
  std::vector<std::int32_t> targetActors;  // for Receivers::Listed
  bool forward = false;                    // to the backend's webhooks
};

struct JoinRandomRoomParams {
  std::string lobby;
  wire::realtime::Properties expected;
  std::uint8_t maxPlayers = 0;  // 0: any
  bool fillRoom = false;
};

// A client of the room service for one seat. It signs in with custom authentication, joins the default
// lobby by itself, and enters, leaves and plays in rooms. Nothing happens between calls of Service():
// every callback runs inside it. A subclass may override the four callbacks; each override calls the
// base first, which keeps the client's own state.
class RealtimeClient {
 public:
  explicit RealtimeClient(std::shared_ptr<RoomLinkHub> hub = RoomLinkHub::OfCurrentDevice());
  virtual ~RealtimeClient();
  RealtimeClient(const RealtimeClient&) = delete;
  RealtimeClient& operator=(const RealtimeClient&) = delete;

  const std::string& AppId() const { return appId_; }
  void SetAppId(std::string appId) { appId_ = std::move(appId); }
  const std::string& AppVersion() const { return appVersion_; }
  void SetAppVersion(std::string appVersion) { appVersion_ = std::move(appVersion); }
  const std::string& UserId() const { return userId_; }
  void SetUserId(std::string userId) { userId_ = std::move(userId); }
  const std::string& NickName() const { return localActor_.nickname; }
  void SetNickName(std::string nickname) { localActor_.nickname = std::move(nickname); }
  // Custom authentication: what the service's check receives.
  const wire::realtime::AuthParameters& AuthParameters() const { return authParameters_; }
  void AddAuthParameter(std::string key, std::string value);
  // Before signing in again with new values.
  void ClearAuthParameters() { authParameters_.clear(); }
  wire::realtime::ClientRole Role() const { return role_; }
  // A hosted seat's client ignores room events and never becomes master.
  void SetRole(wire::realtime::ClientRole role) { role_ = role; }
  bool AutoJoinLobby() const { return autoJoinLobby_; }
  void SetAutoJoinLobby(bool join) { autoJoinLobby_ = join; }

  // False when it cannot start: already connected, no application id, or no way to the service.
  bool ConnectToRegionMaster(const std::string& region);
  const std::string& Region() const { return region_; }
  void Disconnect();
  void Service();

  ClientState State() const { return state_; }
  ServerKind Server() const;
  bool IsConnected() const;
  bool IsConnectedAndReady() const;
  bool InRoom() const { return state_ == ClientState::Joined && room_.has_value(); }

  // Each returns whether the request was sent; the answer comes as an operation response.
  bool OpJoinLobby(const std::string& lobby = {});
  bool OpCreateRoom(const std::string& name, const wire::realtime::RoomOptions& options, const std::string& lobby);
  bool OpJoinRoom(const std::string& name);
  bool OpJoinRandomRoom(const JoinRandomRoomParams& params);
  // As the same actor, while the room still keeps it inactive.
  bool OpRejoinRoom(const std::string& name);
  bool OpLeaveRoom(bool becomeInactive = false);
  // One key, no expected values; the local copy changes at once. Outside a room only an unforwarded
  // write of the own actor is taken, into its local copy.
  bool OpSetPropertiesOfActor(std::int32_t actor, const std::string& key, const wire::realtime::Value& value,
                              bool forward = false);
  bool OpSetPropertiesOfRoom(const std::string& key, const wire::realtime::Value& value, bool forward = false);
  bool OpSetRoomFlags(std::optional<bool> open, std::optional<bool> visible);
  bool OpRaiseEvent(std::uint8_t code, std::optional<wire::realtime::EventData> data, const RaiseEventOptions& options);

  // The own actor: in a room its entry there, outside the local copy that goes in with it.
  RoomActor& LocalPlayer();
  const RoomActor& LocalPlayer() const;
  const RoomView* CurrentRoom() const { return room_ ? &*room_ : nullptr; }

 protected:
  virtual void DebugReturn(DebugLevel level, const std::string& message);
  virtual void OnOperationResponse(const wire::realtime::OperationResponse& response);
  virtual void OnStatusChanged(StatusCode status);
  virtual void OnEvent(const RoomEvent& event);

 private:
  using Pending = std::variant<StatusCode, std::pair<DebugLevel, std::string>>;

  bool Send(wire::realtime::Request request);
  bool EnterRoom(wire::realtime::Request request);
  void Note(DebugLevel level, std::string message);
  void Dispatch(const wire::realtime::ServerMessage& message);
  void DispatchPending();
  void LeaveLink(bool awaitFarewell);
  void AfterRoomAnswer(const wire::realtime::OperationResponse& response);
  ClientState OutsideRoomState() const;

  std::shared_ptr<RoomLinkHub> hub_;
  std::optional<std::uint8_t> slot_;
  std::string appId_;
  std::string appVersion_;
  std::string userId_;
  std::string region_;
  wire::realtime::AuthParameters authParameters_;
  wire::realtime::ClientRole role_ = wire::realtime::ClientRole::User;
  bool autoJoinLobby_ = true;
  bool inLobby_ = false;
  ClientState state_ = ClientState::Disconnected;
  RoomActor localActor_;
  std::optional<RoomView> room_;
  std::deque<Pending> pending_;
};

// An operation response as one line of text, for logs and error messages.
std::string DescribeResponse(const wire::realtime::OperationResponse& response);

}  // namespace platform::realtime
