#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "gameplay/seats/player.h"
#include "match/board/ludo_pawn_controller.h"
#include "match/controller/seat_widget.h"

namespace Kestrune::Tumbleyard {

namespace lg = Kestrune::Ludo::Gameplay;

// One of the four seats of the match screen: the player it shows, its four pawns on the board and the
// state the turn depends on (turn arrow, automatic play, home lock). Its widget, when it has one,
// only shows that state.
class SeatSlot {
 public:
  static constexpr int kPawnCount = 4;

  // The pawns take `seat` (the seat's widget on the screen) as their owner, which tells seats apart.
  void Attach(const std::array<UI::LudoPawnController*, kPawnCount>& pawns, int pawnColorIndex, SeatWidget* widget,
              engine::Component* seat);
  int PawnColorIndex() const { return _pawnColorIndex; }
  // What shows the seat on screen; none on a device without one.
  SeatWidget* Widget() const { return _widget; }
  UI::LudoPawnController* Pawn(int index) const;
  std::vector<UI::LudoPawnController*> Pawns() const;
  // The pawn that stands for a token: its joint's first pawn when it is in one.
  UI::LudoPawnController* PawnFor(const lg::Player& player, int token) const;

  const std::shared_ptr<lg::Player>& LinkedPlayer() const { return _linkedPlayer; }
  void SetLinkedPlayer(std::shared_ptr<lg::Player> player) { _linkedPlayer = std::move(player); }
  bool IsLinkedTo(const lg::Player& player) const { return _linkedPlayer && _linkedPlayer->Id() == player.Id(); }

  bool IsShown() const { return _shown; }
  void Show();
  void Hide();
  void SetSearching(bool searching);
  void SetInvite(bool invite);
  bool InviteShown() const { return _invite; }
  void SetName(const std::string& name);
  void SetAvatarURL(const std::string& url);

  bool HomeLock() const { return _homeLock; }
  void SetHomeLock(bool locked);
  bool BotOn() const { return _botOn; }
  void SetBotOn(bool on);
  bool DiceInteractable() const { return _diceInteractable; }
  void SetDiceInteractable(bool interactable);

  void startTurnAnimation(float duration, bool showArrow, bool vibrate, bool resetDiceToZero);
  void SetMedal(std::shared_ptr<const engine::figure::FigureData> medal);
  void stopTurnAnimation();
  bool IsTurnArrowActive() const { return _turnArrow; }
  bool IsRinging() const { return _ringing; }
  void rollDice();
  void ShowDice(int value);
  void ShowAvailableRolls(const std::vector<int>& rolls);

 private:
  std::array<engine::Handle<UI::LudoPawnController>, kPawnCount> _pawns;
  SeatWidget* _widget = nullptr;
  int _pawnColorIndex = 0;
  std::shared_ptr<lg::Player> _linkedPlayer;
  bool _shown = false;
  bool _invite = false;
  bool _homeLock = false;
  bool _botOn = false;
  bool _diceInteractable = false;
  bool _turnArrow = false;
  bool _ringing = false;
};

}  // namespace Kestrune::Tumbleyard
