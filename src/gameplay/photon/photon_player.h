#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "platform/realtime/realtime_client.h"

namespace Kestrune::ToolBox::Photon {

// The realtime client of one seat hosted on this device: it signs in with custom authentication,
// carries the seat's avatar, and turns the client's raw callbacks into plain events. It knows nothing
// of the match.
class Player : public platform::realtime::RealtimeClient {
 public:
  using StatusCode = platform::realtime::StatusCode;

  explicit Player(
      std::shared_ptr<platform::realtime::RoomLinkHub> hub = platform::realtime::RoomLinkHub::OfCurrentDevice());

  const std::string& Region() const { return _region; }
  void SetRegion(std::string region) { _region = std::move(region); }

  // The outcome comes as OnConnect or OnConnectError.
  void connect(const std::string& aUID, const std::string& aAuthToken, const std::string& aNickname,
               const std::string& aAvatar);
  void disconnect() { Disconnect(); }

  engine::Event<> OnConnect;
  engine::Event<const std::string&> OnConnectError;
  engine::Event<bool> OnFindGame;
  // A room that could not be created, joined or rejoined: full, closed, gone, or the account is in it.
  engine::Event<const std::string&> OnGameJoinFailed;
  engine::Event<std::int32_t> OnGameEntered;
  engine::Event<std::int32_t> OnGameLeft;
  engine::Event<std::int32_t> OnPlayerJoined;
  engine::Event<std::int32_t> OnPlayerLeft;
  // Another actor dropped and waits, inactive, for its rejoin.
  engine::Event<std::int32_t> OnPlayerDropped;
  engine::Event<> OnDisconnect;
  engine::Event<StatusCode> OnDisconnectError;
  engine::Event<const platform::realtime::RoomEvent&> OnGameEvent;

 protected:
  void DebugReturn(platform::realtime::DebugLevel level, const std::string& message) override;
  void OnOperationResponse(const wire::realtime::OperationResponse& response) override;
  void OnStatusChanged(StatusCode status) override;
  void OnEvent(const platform::realtime::RoomEvent& event) override;

 private:
  bool _isOwn(const platform::realtime::RoomEvent& event) const;

  std::string _region = "eu";
};

}  // namespace Kestrune::ToolBox::Photon
