#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "gameplay/photon/photon_player.h"
#include "gameplay/seats/player.h"

namespace Kestrune::Ludo::Gameplay {

// The seat of the device's user: it owns a realtime client, carries out the room operation that the
// rules engine picks, sends every event of the match for the whole device and hands each received
// event to the engine with the seat it concerns. Computer and same-device seats build on it.
class PlayerLocal : public Player {
 public:
  explicit PlayerLocal(GameplayManager& aManager, PlayerType aType = PlayerType::Local);
  ~PlayerLocal() override;

  ToolBox::Photon::Player& Peer() { return *_peer; }
  const ToolBox::Photon::Player& Peer() const { return *_peer; }
  const platform::realtime::RoomView* CurrentRoom() const { return _peer->CurrentRoom(); }

  bool IsMaster() const override;
  bool IsLocal() const override { return true; }
  bool IsActive() const override;
  std::string UserId() const override { return _peer->UserId(); }
  std::string Nickname() const override { return _nickname; }
  std::string Avatar() const override { return _avatar; }

  void connect() override;
  void disconnect() override;
  void update() override { _peer->Service(); }
  void createGame(GameType aType, std::uint8_t aMaxPlayers, std::int32_t aBetAmount, std::int16_t aPinCode) override;
  void joinGame(const std::string& aRoomId) override;
  void findGame(GameType aType, std::uint8_t aMaxPlayers, std::int32_t aBetAmount) override;
  void rejoinGame(const std::string& aRoomId) override;

  void sendGlobalEvent(std::uint8_t aCode, wire::realtime::EventData aData);
  void sendTargetedEvent(const std::vector<std::int32_t>& aActorIds, std::uint8_t aCode,
                         wire::realtime::EventData aData);
  void sendWebhookEvent(std::uint8_t aCode, wire::realtime::EventData aData);

 protected:
  const wire::realtime::Properties* _actorProperties() const override;
  void _writeProperty(std::string_view key, const wire::realtime::Value& value, bool forward) override;

  // Attaches the client's events once; a later connect keeps them. Hosted seats leave game events out.
  void _attachHandlers(bool aGameEvents);
  std::string _kindName() const;

  virtual void _onConnect();
  virtual void _onConnectError(const std::string& aErrMsg);
  virtual void _onDisconnectError(ToolBox::Photon::Player::StatusCode aCode);
  virtual void _onDisconnect();
  virtual void _onFindGame(bool aFound);
  virtual void _onGameJoinFailed(const std::string& aReason);
  virtual void _onGameEntered(std::int32_t aActorId);
  virtual void _onGameLeft(std::int32_t aActorId);
  virtual void _onPlayerJoined(std::int32_t aActorId);
  virtual void _onPlayerLeft(std::int32_t aActorId);
  void _onPlayerDropped(std::int32_t aActorId);
  void _onGameEvent(const platform::realtime::RoomEvent& aEvent);

  std::string _avatar;
  std::string _nickname;
  std::unique_ptr<ToolBox::Photon::Player> _peer;
  // Late answers of the account layer check it, so that none reaches a seat that is gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

 private:
  void _nameOnEntry(const platform::realtime::RoomActor* aActor);
  void _writeInitialState();

  bool _attached = false;
  std::vector<engine::Subscription> _subscriptions;
};

}  // namespace Kestrune::Ludo::Gameplay
