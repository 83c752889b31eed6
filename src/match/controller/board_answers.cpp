/*
 * Answers the rules engine by turning rule positions into squares of the board and comparing the
 * square pointers. A pawn is found through the seat binding; without a connection or a seat the
 * lookup gives null, which passes up through the helpers until a public question turns it into
 * false. The blocking and the killing question share one walk over the squares, so both judge a
 * move by the same path.
 */
#include "match/controller/board_answers.h"

#include "gameplay/engine/gameplay_manager.h"
#include "match/board/ludo_path_object_controller.h"
#include "match/controller/game_controller.h"
#include "match/controller/token_positions.h"

namespace Kestrune::Tumbleyard {

UI::LudoPawnController* BoardAnswers::_pawnFor(const lg::Player& player, int token) const {
  if (!_controller.IsConnected()) return nullptr;
  SeatSlot* seat = _controller.Binding()._getUIPlayer(player);
  return seat ? seat->PawnFor(player, token) : nullptr;
}

// Reads the engine without a null check, so callers first get a pawn from _pawnFor, which proves
// the match is connected. The first kill turns the result off for good in Master and Quick games.
bool BoardAnswers::_circling(const lg::Player& player) const {
  lg::GameType type = _controller.Gameplay()->Type();
  return (type == lg::GameType::Master || type == lg::GameType::Quick) && player.Kills() <= 0;
}

UI::LudoPathObjectController* BoardAnswers::_restingCell(const lg::Player& player, int token) const {
  UI::LudoPawnController* pawn = _pawnFor(player, token);
  if (pawn == nullptr) return nullptr;
  return pawn->cellForPosition(EnginePosition(player, FirstOfJoint(player, token)), _circling(player));
}

bool BoardAnswers::isOnSameCell(const lg::Player& aPlayerOne, int aTokenOne, const lg::Player& aPlayerTwo,
                                int aTokenTwo) {
  UI::LudoPathObjectController* one = _restingCell(aPlayerOne, aTokenOne);
  // The null test keeps two tokens that have no square from counting as being together.
  return one != nullptr && one == _restingCell(aPlayerTwo, aTokenTwo);
}

const SeatSlot* BoardAnswers::_jointOn(const UI::LudoPathObjectController& cell) const {
  for (const SeatSlot& seat : _controller.Seats()) {
    const std::shared_ptr<lg::Player>& player = seat.LinkedPlayer();
    if (!player) continue;
    for (const lg::JointToken& joint : player->JointTokens()) {
      if (joint.isValid() && _restingCell(*player, joint.First) == &cell) return &seat;
    }
  }
  return nullptr;
}

UI::LudoPathObjectController* BoardAnswers::_walkEnd(const lg::Player& player, int token, int newPosition) const {
  UI::LudoPawnController* pawn = _pawnFor(player, token);
  if (pawn == nullptr) return nullptr;
  bool circling = _circling(player);
  int steps = TokenEventQueue::GetStepsTaken(newPosition, pawn->Position());
  auto cells = pawn->cellsWalkedFrom(pawn->Position(), circling, steps, circling);
  // With no squares to walk, the end is the square of the pawn's shown position.
  if (!cells || cells->empty()) return pawn->cellForPosition(pawn->Position(), circling);
  bool jointMoving = lg::GameplayManager::getJointTokenFor(player, token).isValid();
  const SeatSlot* ownSeat = _controller.Binding()._getUIPlayer(player);
  // The first square with a joint decides. On a walk of four squares a joint on the third gives
  // null for any mover; another seat's joint on the fourth gives that square to a moving joint and
  // null to a single token. A joint of the mover's own seat stops the walk even on the last
  // square.
  for (std::size_t hop = 0; hop < cells->size(); ++hop) {
    UI::LudoPathObjectController* cell = (*cells)[hop];
    const SeatSlot* blocker = cell != nullptr ? _jointOn(*cell) : nullptr;
    if (blocker == nullptr) continue;
    // Only a joint may land on another seat's joint; nothing passes one.
    bool last = hop + 1 == cells->size();
    return last && jointMoving && blocker != ownSeat ? cell : nullptr;
  }
  return cells->back();
}

bool BoardAnswers::isBlockedByJointToken(const lg::Player& aPlayer, int aToken, int aNewPosition) {
  // Tested apart because _walkEnd also gives null for a missing pawn, which would otherwise read
  // as blocked.
  if (_pawnFor(aPlayer, aToken) == nullptr) return false;
  return _walkEnd(aPlayer, aToken, aNewPosition) == nullptr;
}

bool BoardAnswers::canKillToken(const lg::Player& aPlayerAttaker, int aTokenAttaker, const lg::Player& aPlayerTarget,
                                int aTokenTarget, int aNewPosition) {
  if (_pawnFor(aPlayerTarget, aTokenTarget) == nullptr || _pawnFor(aPlayerAttaker, aTokenAttaker) == nullptr) {
    return false;
  }
  lg::JointToken targetJoint = lg::GameplayManager::getJointTokenFor(aPlayerTarget, aTokenTarget);
  // For a joint the safe-square test reads its first token, which stands for the pair.
  int targetToken = targetJoint.isValid() ? targetJoint.First : aTokenTarget;
  if (lg::GameplayManager::isTokenOnStaticSafe(aPlayerTarget, targetToken)) return false;
  UI::LudoPathObjectController* end = _walkEnd(aPlayerAttaker, aTokenAttaker, aNewPosition);
  UI::LudoPathObjectController* targetCell = _restingCell(aPlayerTarget, aTokenTarget);
  if (end == nullptr || targetCell == nullptr || end != targetCell) return false;
  // A single target falls to any token that ends on its square, a joint only to another joint.
  return !targetJoint.isValid() || lg::GameplayManager::getJointTokenFor(aPlayerAttaker, aTokenAttaker).isValid();
}

}  // namespace Kestrune::Tumbleyard
