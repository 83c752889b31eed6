// How a seat played here picks its move: taps on pawns, a die chosen on a pawn's panel, the move made
// for it when only one exists, and the best move once its time runs out.
#include "gameplay/engine/generic_helpers.h"
#include "gameplay/rules/constants.h"
#include "match/controller/game_controller.h"
#include "match/controller/turn_control.h"
#include "toolbox/timers/timer_manager.h"

namespace Kestrune::Tumbleyard {

namespace timer = ToolBox::Common::Utilities::Timer;

namespace {
// The wait before a seat with BotOn gets its best move, in place of the long wait a player has.
constexpr float kAutomaticMoveDelay = 0.5f;
// Taken off TurnActionDuration, so the best move is made before the turn's time is used up: a
// duration of 20 would give a wait of 18.
constexpr float kBestMoveMargin = 2.0f;

// Returns positions in DiceRolls, not the values thrown. If the rolls are 6 and 3 and the token
// can move by the 3 alone, the result holds 1. Equal rolls count separately, so two usable fours
// give two entries.
std::vector<int> RollsThatMove(const lg::GameplayManager& gameplay, const lg::Player& player, int token) {
  std::vector<int> indices;
  int count = static_cast<int>(player.DiceRolls().size());
  for (int roll = 0; roll < count; ++roll) {
    if (gameplay.getMove(player, token, roll) != -1) indices.push_back(roll);
  }
  return indices;
}
}  // namespace

// Prepares the current seat for its move. A seat not played here, still due to roll or without a
// move has its pawns made unselectable. Otherwise the movable pawns are marked, and then either
// the single possible move is scheduled or the best-move timer is armed.
void TurnControl::_enableLocalPlayerPawnSelection() {
  if (!_controller.IsConnected()) return;
  lg::GameplayManager& gameplay = *_controller.Gameplay();
  std::shared_ptr<lg::Player> current = _current();
  SeatSlot* seat = current ? _controller.Binding()._getUIPlayer(*current) : nullptr;
  if (seat == nullptr) return;
  if (!_controller.Binding().IsPlayedHere(*current) || current->CanRoll() || !gameplay.isMoveAvailable(*current)) {
    for (UI::LudoPawnController* pawn : seat->Pawns()) pawn->SetSelectable(false);
    return;
  }
  std::vector<int> movable;
  for (int token = 0; token < lg::Constants::TokenTotal; ++token) {
    UI::LudoPawnController* pawn = seat->Pawn(token);
    lg::JointToken joint = lg::GameplayManager::getJointTokenFor(*current, token);
    // A joint pair is handled through its first token. For a joint of 1 and 3, token 3 is skipped,
    // so the pair counts as one movable pawn.
    if (pawn == nullptr || (joint.isValid() && joint.Second == token)) continue;
    bool canMove = !RollsThatMove(gameplay, *current, token).empty();
    // A seat with BotOn takes no taps, yet its pawns still count as movable, so the shortcut for a
    // single move works for it too.
    pawn->SetSelectable(canMove && !seat->BotOn());
    if (canMove) movable.push_back(token);
  }
  if (movable.size() == 1) {
    int token = movable.front();
    lg::JointToken joint = lg::GameplayManager::getJointTokenFor(*current, token);
    int asked = joint.isValid() ? joint.First : token;
    std::vector<int> rolls = RollsThatMove(gameplay, *current, asked);
    // One pawn with two usable rolls is still a choice for the player, so it goes on to the timer
    // instead.
    if (rolls.size() == 1) {
      seat->Pawn(token)->SetSelectable(false);
      seat->stopTurnAnimation();
      _moveAtNextStep(current->Id(), asked, rolls.front());
      return;
    }
  } else {
    _controller.Events()._UpdatePawnSorting(true);
  }
  _armBestMove(current->Id(), seat->BotOn());
}

// The move is put off through callDelayed, so the state is checked again when it runs: the turn
// may have passed to someone else, or a roll may be gone. Index 1 with one roll left is dropped.
void TurnControl::_moveAtNextStep(std::int32_t playerId, int token, int rollIndex) {
  _controller.callDelayed(
      [this, playerId, token, rollIndex] {
        std::shared_ptr<lg::Player> current = _current();
        if (!_controller.IsConnected() || !current || current->Id() != playerId) return;
        if (rollIndex >= static_cast<int>(current->DiceRolls().size())) return;
        _controller.Gameplay()->actionMoveToken(token, rollIndex);
      },
      0);
}

void TurnControl::_armBestMove(std::int32_t playerId, bool automatic) {
  // The previous timer goes first, so that two best moves are not left pending for the same seat.
  _removeBestMoveTimer("_enableLocalPlayerPawnSelection");
  float wait = automatic ? kAutomaticMoveDelay : lg::Constants::TurnActionDuration - kBestMoveMargin;
  _PerformBestMoveTimerID =
      timer::TimerManager::addTimer(timer::TimerType::ONESHOT, timer::TimerClock::REALTIME, wait, {},
                                    [this, playerId](std::int64_t, const std::any&) { _onBestMoveTimeout(playerId); });
}

void TurnControl::_onBestMoveTimeout(std::int32_t playerId) {
  // The one-shot timer has fired, so its id is forgotten before any of the returns below.
  _PerformBestMoveTimerID = -1;
  std::shared_ptr<lg::Player> current = _current();
  if (!_controller.IsConnected() || !current || current->Id() != playerId) return;
  if (SeatSlot* seat = _controller.Binding()._getUIPlayer(*current)) _switchToAutomatic(*seat, *current);
  lg::GenericHelpers::performBestMove(*_controller.Gameplay(), *current);
}

// Handles a tap on a pawn: a second tap closes its panel, several usable dice open one, and
// otherwise the move is made at once.
void TurnControl::_OnClickLocalPlayerPawn(UI::LudoPawnController& aPawn) {
  if (!_controller.Session().GameStarted() || !_controller.IsConnected()) return;
  std::shared_ptr<lg::Player> current = _current();
  SeatSlot* seat = current ? _controller.Binding()._getUIPlayer(*current) : nullptr;
  // Comparing the pawn with the seat's own pawn of that index rejects taps on another seat's
  // pawns.
  if (seat == nullptr || seat->Pawn(aPawn.Index()) != &aPawn || seat->BotOn()) return;
  if (!_controller.Binding().IsPlayedHere(*current) || !current->HasRolls() || current->CanRoll()) return;
  if (aPawn.IsMoveSelectionUIShown()) {
    aPawn.HideMoveSelectionUI();
    return;
  }
  for (UI::LudoPawnController* other : seat->Pawns()) {
    if (other->IsMoveSelectionUIShown()) other->HideMoveSelectionUI();
  }
  std::vector<std::int32_t> rolls = current->DiceRolls();
  int token = aPawn.Index();
  bool atBase = lg::GameplayManager::isTokenAtBase(*current, token);
  bool atHome = lg::GameplayManager::isTokenAtHome(*current, token);
  // At base there is nothing to choose, since only the exit roll helps. On the track with two or
  // more rolls, the move is left to _OnSelectDiceForMoveCallback.
  if (rolls.size() >= 2 && !atBase && !atHome) {
    aPawn.SetupAvailableMoves(std::vector<int>(rolls.begin(), rolls.end()));
    aPawn.ShowMoveSelectionUI();
    return;
  }
  int rollIndex = 0;
  if (atBase) {
    // Finds the first exit roll; for a 3 followed by an exit roll the index is 1. Without one the
    // tap does nothing.
    auto six = std::find(rolls.begin(), rolls.end(), lg::Constants::DiceRollExit);
    if (six == rolls.end()) return;
    rollIndex = static_cast<int>(six - rolls.begin());
  }
  // A refused move gives -1, and the turn animation keeps running because the player still has to
  // move.
  if (_controller.Gameplay()->actionMoveToken(token, rollIndex) == -1) return;
  seat->stopTurnAnimation();
  _controller.Purchases().AfterTapMove(*seat, *current);
}

// Makes the move for a die picked on a pawn's panel; aIndex is a position in DiceRolls. The open
// panel tells which pawn was meant, so its index is read before the panel is hidden.
void TurnControl::_OnSelectDiceForMoveCallback(int aIndex) {
  std::shared_ptr<lg::Player> current = _current();
  if (!_controller.IsConnected() || !current || !_controller.Binding().IsPlayedHere(*current)) return;
  SeatSlot* seat = _controller.Binding()._getUIPlayer(*current);
  if (seat == nullptr) return;
  int token = 0;
  for (UI::LudoPawnController* pawn : seat->Pawns()) {
    if (pawn->IsMoveSelectionUIShown()) {
      token = pawn->Index();
      pawn->HideMoveSelectionUI();
    }
    pawn->SetSelectable(false);
  }
  seat->stopTurnAnimation();
  lg::JointToken joint = lg::GameplayManager::getJointTokenFor(*current, token);
  // A joint is moved through its first token: with a joint of 1 and 3 and the panel open on 3, the
  // engine is asked to move 1.
  if (_controller.Gameplay()->actionMoveToken(joint.isValid() ? joint.First : token, aIndex) == -1) return;
  _controller.Purchases().AfterTapMove(*seat, *current);
}

}  // namespace Kestrune::Tumbleyard
