#include "match/controller/board_answers.h"

#include "gameplay/engine/gameplay_manager.h"
#include "match/board/ludo_path_object_controller.h"
#include "match/controller/game_controller.h"

namespace Kestrune::Tumbleyard {

UI::LudoPawnController* BoardAnswers::_pawnFor(const lg::Player& player, int token) const {
  if (!_controller.IsConnected()) return nullptr;
  SeatSlot* seat = _controller.Binding()._getUIPlayer(player);
  return seat ? seat->PawnFor(player, token) : nullptr;
}

bool BoardAnswers::isOnSameCell(const lg::Player& aPlayerOne, int aTokenOne, const lg::Player& aPlayerTwo,
                                int aTokenTwo) {
  UI::LudoPawnController* one = _pawnFor(aPlayerOne, aTokenOne);
  UI::LudoPawnController* two = _pawnFor(aPlayerTwo, aTokenTwo);
  if (one == nullptr || two == nullptr) return false;
  UI::LudoPathObjectController* cell = one->getCurrentLudoPathObjectController();
  return cell != nullptr && cell == two->getCurrentLudoPathObjectController();
}

UI::LudoPathObjectController* BoardAnswers::_walkEnd(const lg::Player& player, int token, int newPosition) const {
  UI::LudoPawnController* pawn = _pawnFor(player, token);
  if (pawn == nullptr) return nullptr;
  lg::GameType type = _controller.Gameplay()->Type();
  bool circular = (type == lg::GameType::Master || type == lg::GameType::Quick) && player.Kills() <= 0;
  int steps = TokenEventQueue::GetStepsTaken(newPosition, pawn->Position());
  bool inJoint = lg::GameplayManager::getJointTokenFor(player, token).isValid();
  return pawn->isBlockedByJointToken(steps, circular, inJoint);
}

bool BoardAnswers::isBlockedByJointToken(const lg::Player& aPlayer, int aToken, int aNewPosition) {
  if (_pawnFor(aPlayer, aToken) == nullptr) return false;
  return _walkEnd(aPlayer, aToken, aNewPosition) == nullptr;
}

bool BoardAnswers::canKillToken(const lg::Player& aPlayerAttaker, int aTokenAttaker, const lg::Player& aPlayerTarget,
                                int aTokenTarget, int aNewPosition) {
  UI::LudoPawnController* target = _pawnFor(aPlayerTarget, aTokenTarget);
  if (target == nullptr || _pawnFor(aPlayerAttaker, aTokenAttaker) == nullptr) return false;
  lg::JointToken targetJoint = lg::GameplayManager::getJointTokenFor(aPlayerTarget, aTokenTarget);
  int targetToken = targetJoint.isValid() ? targetJoint.First : aTokenTarget;
  if (lg::GameplayManager::isTokenOnStaticSafe(aPlayerTarget, targetToken)) return false;
  UI::LudoPathObjectController* end = _walkEnd(aPlayerAttaker, aTokenAttaker, aNewPosition);
  UI::LudoPathObjectController* targetCell = target->getCurrentLudoPathObjectController();
  if (end == nullptr || targetCell == nullptr || end != targetCell) return false;
  return !targetJoint.isValid() || lg::GameplayManager::getJointTokenFor(aPlayerAttaker, aTokenAttaker).isValid();
}

}  // namespace Kestrune::Tumbleyard
