/*
 * Sends killed pawns back to base and makes and breaks joints. In a joint both pawns point at each
 * other, but only one stays visible and listed on the square; the other is hidden and taken off
 * it. Breaking the joint lists the hidden pawn again and copies the walker's position to it, while
 * a kill sends both to base. Squares must be left or looked up before positions are reset, because
 * the position is what finds the square.
 */
#include "match/board/ludo_path_object_controller.h"
#include "match/board/ludo_pawn_controller.h"

namespace Kestrune::Tumbleyard::UI {

void LudoPawnController::goToStartPosition(bool animated, Finished onFinish) {
  if (auto* pawn = _pawnSkeletonGraphic.Get()) pawn->Initialize();
  // This has to precede the reset to -1 below, after which the square could no longer be found
  // from the index.
  LeaveCell();
  stopHighlightAnimation();
  _resetScale();
  currentPosition = -1;
  _position = 0;
  // The partner is fetched before either link is cleared. It revives with its own animation, while
  // this pawn is only unlinked and shown, as its position is already reset.
  auto toBase = [this] {
    if (LudoPawnController* partner = PawnInJoint()) {
      partner->ResetPawnJoint(true, true);
      ResetPawnJoint(false, false);
    }
    PlaceAtBase();
  };
  auto* pawn = _pawnSkeletonGraphic.Get();
  if (!animated || pawn == nullptr) {
    toBase();
    LoopIdle();
    if (onFinish) onFinish();
    return;
  }
  // The tumble shows above its neighbours; the match sorts the pawns again once it has revived.
  Owner().SetAsLastSibling();
  if (auto* canvas = SortingCanvas()) canvas->SetSortingOrder(PAWN_SORTINGORGER_ANIMATED);
  PlaySound("character-die");
  PlaySound("character-kill");
  // At 1 / 0.325 an animation one second long plays in 0.325 seconds.
  pawn->SetTimeScale(1 / DIE_SPEED);
  engine::Handle<LudoPawnController> self(this);
  PlayOnce(*pawn, ANIMATION_DIE, [self, toBase, onFinish = std::move(onFinish)]() mutable {
    LudoPawnController* me = self.Get();
    // The handle is checked before toBase runs, because toBase holds a bare pointer to the same
    // pawn.
    if (me == nullptr) return;
    toBase();
    me->_pawnSkeletonGraphic->SetTimeScale(1 / REVIVEE_SPEED);  // leaving a joint shows the pawn at rest
    me->PlayOnce(*me->_pawnSkeletonGraphic, ANIMATION_REVIVEE, [self, onFinish = std::move(onFinish)] {
      if (LudoPawnController* revived = self.Get()) revived->LoopIdle();
      if (onFinish) onFinish();
    });
  });
}

void LudoPawnController::PlaceAtBase() { Rect().SetAnchoredPosition(initPosition); }

// Returns the square the walk would end on, or null when a joint bars the way. A walk that would
// leave the path gives the pawn's present square. With three hops and a joint on the second, the
// second is not the last, so the answer is null even for a moving joint.
LudoPathObjectController* LudoPawnController::isBlockedByJointToken(int steps, bool circular, bool jointMoving) const {
  LudoPathObjectController* extra = CellAt(PawnSpot::Extra());
  const bool onExtra = currentPosition >= 0 && extra != nullptr && extra->contains(*this);
  auto hops = PawnWalk::Plan(currentPosition, onExtra, steps, circular, static_cast<int>(path.size()));
  if (!hops) return getCurrentLudoPathObjectController();
  LudoPathObjectController* reached = nullptr;
  for (std::size_t j = 0; j < hops->size(); ++j) {
    reached = CellAt((*hops)[j].to);
    if (reached == nullptr) continue;
    for (const LudoPawnController* other : reached->Pawns()) {
      if (!other->IsJoinedPawn()) continue;
      const bool last = j + 1 == hops->size();
      // Only a joint may land on another seat's joint; nothing passes one.
      if (last && jointMoving && other->PlayerUI() != PlayerUI()) return reached;
      return nullptr;
    }
  }
  return reached;
}

bool LudoPawnController::CreatePawnJoint(LudoPawnController& pawn) {
  if (IsJoinedPawn() || pawn.IsJoinedPawn() || &pawn == this) return false;
  if (auto* marker = _jointUI.Get()) marker->SetActive(true);
  _pawnInJoint = &pawn;
  pawn._pawnInJoint = this;
  LudoPathObjectController* cell = pawn.getCurrentLudoPathObjectController();
  if (cell != nullptr) cell->removePawn(pawn);
  pawn.Hide();
  // The square now holds one pawn fewer, so those left are spaced and scaled afresh.
  if (cell != nullptr) _repositionPawns(*cell);
  return true;
}

bool LudoPawnController::BreakPawnJoint(LudoPawnController& pawn) {
  if (!IsJoinedPawn() || !pawn.IsJoinedPawn()) return false;
  LudoPathObjectController* cell = getCurrentLudoPathObjectController();
  ResetPawnJoint(false, false);
  if (cell != nullptr) cell->addPawn(pawn);
  // The hidden pawn did not walk with the joint, so its own index and position are out of date
  // until copied here.
  pawn.currentPosition = currentPosition;
  pawn._position = _position;
  pawn.ResetPawnJoint(false, false);
  _repositionPawns();
  return true;
}

void LudoPawnController::ResetPawnJoint(bool resetToStart, bool animatedReset) {
  if (auto* marker = _jointUI.Get()) marker->SetActive(false);
  _pawnInJoint = nullptr;
  // Show also restarts the idle loop at normal speed, so a revival's time scale must be set after
  // it.
  Show();
  if (!resetToStart) return;
  currentPosition = -1;
  _position = 0;
  _resetScale();
  PlaceAtBase();
  if (!animatedReset) return;
  if (auto* pawn = _pawnSkeletonGraphic.Get()) {
    pawn->SetTimeScale(1 / REVIVEE_SPEED);
    engine::Handle<LudoPawnController> self(this);
    PlayOnce(*pawn, ANIMATION_REVIVEE, [self] {
      if (LudoPawnController* revived = self.Get()) revived->LoopIdle();
    });
  }
}

}  // namespace Kestrune::Tumbleyard::UI
