#pragma once

#include <cstdint>
#include <string_view>

#include "gameplay/rules/application.h"
#include "gameplay/seats/player.h"

namespace Kestrune::Tumbleyard {

namespace lg = Kestrune::Ludo::Gameplay;

class GameController;
class SeatSlot;

// What the player buys with gems during a match: a dice power-up for the next roll and the undoing
// of the last roll. Prices rise with each purchase of a seat in one match. The rules engine counts
// and sends the purchases; this side prices them, offers them on the seats played here and charges
// the shown wallet when the engine reports one. A Local match charges nothing.
class PowerUps {
 public:
  explicit PowerUps(GameController& controller) : _controller(controller) {}

  // The price once the seat has bought that many; the last price holds beyond the list.
  static std::int64_t getGemsNeededToPowerUp(int aPlayerPowerUpCount);
  static std::int64_t getGemsNeededToRollUndone(int aPlayerUndoCount);
  // How many more power-ups the local player can pay for, from the next price on.
  std::int64_t getRemaningToPowerUps() const;
  static lg::PowerUp GetPowerupActive(const SeatSlot& seat);

  void _OnClickPowerUp(SeatSlot& seat);
  void _OnClickPowerUpInfo();
  void _OnClickLocalPlayerUndoRollDice();
  void _onPowerupGranted(lg::Player& aPlayer, int aPowerupId);
  void _onRollUndone(lg::Player& aPlayer, int aRollIndex);

  // The power-up button and the info dialog at the start of play.
  void ShowAtStartOfPlay();
  // The undo button, with its price, while the seat may undo its last roll and can pay for it.
  void RefreshUndoButton(const lg::Player& aPlayer);
  // A pawn moved by tap: the power-up button comes back, and the undo button shows what is left.
  void AfterTapMove(SeatSlot& seat, const lg::Player& aPlayer);
  // The seat's toggles off and its panel closed, as when automatic play takes the turn.
  static void ClearChoice(SeatSlot& seat);

 private:
  bool _charges() const;
  std::int64_t _shownGems() const;
  void _charge(std::int64_t gems, std::string_view usedOn);
  void _showPrices(SeatSlot& seat, const lg::Player& player);

  GameController& _controller;
};

}  // namespace Kestrune::Tumbleyard
