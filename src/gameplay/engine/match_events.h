#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/protocol/event_code.h"
#include "gameplay/protocol/payload.h"
#include "platform/realtime/room_event.h"

namespace Kestrune::Ludo::Gameplay {

class GameplayManager;
class Player;

// Every received event, applied the same way on every device: checked, logged, raised as the engine's
// event with the writes that every device makes, then handed to the master's rulings. An event that
// comes from the wrong sender, names no seat or carries a value out of range is dropped with a warning.
class MatchEvents {
 public:
  explicit MatchEvents(GameplayManager& aManager) : _manager(aManager) {}

  void _onGameEvent(Player& aPlayer, const platform::realtime::RoomEvent& aEvent);

 private:
  bool _fromMaster(const platform::realtime::RoomEvent& aEvent) const;
  // The seat of the turn, named by the payload: the turn's actions come from no other.
  bool _isTurnSeat(const Player& aPlayer) const;
  std::shared_ptr<Player> _seatAt(const Payload& aPayload, std::uint8_t aKey) const;
  void _drop(GameplayEventCode aCode, const char* aReason) const;

  void _onReady();
  void _onTurnBegin(Player& aPlayer);
  void _onTurnEnd(Player& aPlayer);
  void _onDiceRoll(Player& aPlayer);
  void _onMoveToken(Player& aPlayer, const Payload& aPayload);
  void _onKillToken(const Payload& aPayload);
  void _onTokenHome(Player& aPlayer, const Payload& aPayload);
  void _onRanking(Player& aPlayer, const Payload& aPayload);
  void _onXPGranted(Player& aPlayer, const Payload& aPayload);
  void _onChat(Player& aPlayer, const Payload& aPayload);
  void _onJoint(Player& aPlayer, const Payload& aPayload, bool aJoined);
  void _onUndoRoll(Player& aPlayer, const Payload& aPayload);
  void _onGrantPowerup(Player& aPlayer, const Payload& aPayload);
  void _onBotDone(Player& aPlayer);

  GameplayManager& _manager;
};

}  // namespace Kestrune::Ludo::Gameplay
