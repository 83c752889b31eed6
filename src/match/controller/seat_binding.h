#pragma once

#include "gameplay/rules/types.h"
#include "gameplay/seats/player.h"
#include "match/controller/seat_slot.h"

namespace Kestrune::Tumbleyard {

namespace lg = Kestrune::Ludo::Gameplay;

class GameController;

// Which seat of the screen shows which player, and what a seat shows of its player. Every device
// shows its own player on seat 0 and the others turned with the board, so that devices agree on
// which pawns share a square.
class SeatBinding {
 public:
  explicit SeatBinding(GameController& controller) : _controller(controller) {}

  // The seat that a player at `corner` takes when the device's player sits at `localCorner`.
  static int SeatForCorner(lg::Corner corner, lg::Corner localCorner);
  static lg::Corner getOppositeCorner(lg::Corner corner);
  static lg::Corner getBesideCorner(lg::Corner corner);

  void PreparePlayers(bool bResetPlayer);
  SeatSlot* _getUIPlayer(const lg::Player& aPlayer);
  SeatSlot& _getUIPlayerForPlayer(const lg::Player& aPlayer);
  void _fillUIPlayer(SeatSlot& aUIPlayer, const std::shared_ptr<lg::Player>& aPlayer);
  std::shared_ptr<lg::Player> _getPlayerFromCorner(lg::Corner corner) const;
  // The seat hosted on this device that a person plays: the device's player or a same-device seat.
  bool IsPlayedHere(const lg::Player& aPlayer) const;
  bool IsLocalPlayer(const lg::Player& aPlayer) const;

  // The engine's shared seat behind a reference that an event hands over; none once it is gone.
  std::shared_ptr<lg::Player> _shared(const lg::Player& aPlayer) const;

  // The seat's pawns jump to where the room holds its player's tokens, without animation.
  void PlacePawnsFromRoom(SeatSlot& seat);

  void _onPlayerJoined(lg::Player& aPlayer, bool aReady);
  void _onPlayerLeft(lg::Player& aPlayer);

 private:
  void _resetSeat(SeatSlot& seat);
  // The medal of the player's level: a computer seat's from its made-up profile, anyone else's
  // once the backend has answered, on the seat that asked, whatever it shows by then.
  void _showMedal(SeatSlot& seat, const lg::Player& player);
  // The seat shows nobody now: searching or inviting before play, hidden once play has begun.
  void _releaseSeat(SeatSlot& seat);
  SeatSlot* _seatAmongOthers(const lg::Player& aPlayer);
  lg::Corner _localCorner() const;

  GameController& _controller;
};

}  // namespace Kestrune::Tumbleyard
