/*
 * Moves a pawn over its squares and keeps the squares' lists in step with it. A walk is planned
 * first, then the pawn leaves its square, its index jumps to the destination, and timed hops bring
 * the figure there. Only on arrival is it listed on the new square, whose pawns are then laid out
 * again. Index 51 can mean the extra square or the home column's first, so membership of the extra
 * square's list decides between them.
 */
#include "engine/tween/object_tweens.h"
#include "match/board/cell_layout.h"
#include "match/board/ludo_path_object_controller.h"
#include "match/board/ludo_pawn_controller.h"
#include "toolbox/logging/log.h"

namespace Kestrune::Tumbleyard::UI {

namespace {

using Kestrune::ToolBox::Common::Utilities::Logger::Log;

// A square component on the object itself wins over one found among its children.
LudoPathObjectController* CellOf(const engine::GameObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* cell = object->GetComponent<LudoPathObjectController>()) return cell;
  return object->GetComponentInChildren<LudoPathObjectController>(true);
}

}  // namespace

LudoPathObjectController* LudoPawnController::CellAt(PawnSpot spot) const {
  switch (spot.kind) {
    case PawnSpot::Kind::Extra:
      return CellOf(circulatPointExtra.Get());
    case PawnSpot::Kind::Path:
      return spot.index >= 0 && spot.index < static_cast<int>(path.size()) ? CellOf(path[spot.index].Get()) : nullptr;
    case PawnSpot::Kind::Base:
      break;
  }
  return nullptr;
}

glm::vec2 LudoPawnController::SpotPosition(PawnSpot spot) const {
  const LudoPathObjectController* cell = CellAt(spot);
  // The base spot stands in both for the base and for a square that cannot be found.
  return cell != nullptr ? cell->Rect().AnchoredPosition() : initPosition;
}

LudoPathObjectController* LudoPawnController::getCurrentLudoPathObjectController() const {
  // The extra square is asked first because a pawn on it has index 51, which would otherwise lead
  // to the home column.
  if (auto* extra = CellAt(PawnSpot::Extra()); extra != nullptr && extra->contains(*this)) return extra;
  return currentPosition < 0 ? nullptr : CellAt(PawnSpot::Path(currentPosition));
}

LudoPathObjectController* LudoPawnController::cellForPosition(int position, bool circling) const {
  const auto spot = PawnWalk::SpotOf(position, circling);
  return spot ? CellAt(*spot) : nullptr;
}

std::optional<std::vector<LudoPathObjectController*>> LudoPawnController::cellsWalkedFrom(int position, bool circling,
                                                                                          int steps,
                                                                                          bool circular) const {
  const auto spot = PawnWalk::SpotOf(position, circling);
  if (!spot) return std::nullopt;
  const bool onExtra = spot->kind == PawnSpot::Kind::Extra;
  // From the extra square the plan starts at 51, so the next index, 52, wraps to 0: circling
  // position 52 with two steps passes squares 0 and 1.
  const int from = spot->kind == PawnSpot::Kind::Base ? -1 : (onExtra ? PawnWalk::kExtraIndex : spot->index);
  auto hops = PawnWalk::Plan(from, onExtra, steps, circular, static_cast<int>(path.size()));
  if (!hops) return std::nullopt;
  std::vector<LudoPathObjectController*> cells;
  cells.reserve(hops->size());
  // The list keeps one entry for each hop, so a square that cannot be found leaves a null in its
  // place.
  for (const PawnHop& hop : *hops) cells.push_back(CellAt(hop.to));
  return cells;
}

void LudoPawnController::moveBySteps(int steps, bool animated, bool circular, Finished onFinish) {
  Log::Info("Pawn : moveBySteps {0}", steps);
  stopHighlightAnimation();
  if (steps <= 0) return;
  LudoPathObjectController* extra = CellAt(PawnSpot::Extra());
  // This must be read before LeaveCell takes the pawn off the extra square's list, which is the
  // sole record of it being there.
  const bool onExtra = currentPosition >= 0 && extra != nullptr && extra->contains(*this);
  auto hops = PawnWalk::Plan(currentPosition, onExtra, steps, circular, static_cast<int>(path.size()));
  if (!hops) {
    Log::Error("Pawn : moveBySteps Invalid move");
    if (onFinish) onFinish();
    return;
  }
  // Leaving comes after the plan has succeeded, so a refused walk keeps the pawn listed where it
  // stands.
  LeaveCell();
  Walk(std::move(*hops), animated, std::move(onFinish));
}

void LudoPawnController::Walk(std::vector<PawnHop> hops, bool animated, Finished onFinish) {
  _resetScale();
  Owner().SetAsLastSibling();
  if (auto* canvas = SortingCanvas()) canvas->SetSortingOrder(PAWN_SORTINGORGER_ANIMATED);
  // The index names the destination from the start, while the figure is still on its way and
  // listed on no square. At least one hop is needed here.
  currentPosition = hops.back().index;
  // The hop routines share one callback, which the last of them runs.
  auto finished = std::make_shared<Finished>(std::move(onFinish));
  // A pawn that is not active and enabled is put straight on its destination instead of hopping.
  if (!animated || !ActiveAndEnabled()) {
    Rect().SetAnchoredPosition(SpotPosition(hops.back().to));
    _moveFinished(hops.back().to.kind == PawnSpot::Kind::Extra);
    if (*finished) (*finished)();
    return;
  }
  for (std::size_t i = 0; i < hops.size(); ++i) {
    // Three hops start at 0, 0.325 and 0.65 seconds. Each slide takes half a hop, 0.1625 seconds,
    // so the pawn pauses on a square before moving on.
    StartRoutine(Hop(static_cast<double>(i) * MOVE_SPEED, hops[i], i + 1 == hops.size(), finished));
  }
}

// The hop and the callback are taken by value because the routine can resume after Walk and its
// list of hops are gone.
engine::Routine LudoPawnController::Hop(double delay, PawnHop hop, bool last, std::shared_ptr<Finished> onFinish) {
  if (delay > 0) co_await engine::Seconds(delay);
  _moveToPosition(hop, last, onFinish);
}

void LudoPawnController::_moveToPosition(PawnHop hop, bool last, const std::shared_ptr<Finished>& onFinish) {
  // Starting from the exact spot keeps an unfinished earlier slide from shifting this one.
  Rect().SetAnchoredPosition(SpotPosition(hop.from));
  if (auto* pawn = _pawnSkeletonGraphic.Get()) {
    pawn->SetTimeScale(1 / MOVE_SPEED);
    pawn->State().SetAnimation(kFigureTrack, ANIMATION_MOVE, true);
  }
  PlaySound("character-move");
  _hopTween = engine::tween::MoveAnchoredTo(Owner(), SpotPosition(hop.to), MOVE_SPEED * 0.5f);
  _hopTween->SetEase(engine::tween::Ease::Linear);
  if (!last) return;
  const bool onExtra = hop.to.kind == PawnSpot::Kind::Extra;
  _hopTween->OnComplete([this, onExtra, onFinish] {
    Log::Info("Pawn : _moveToPosition calling aOnFinish");
    _moveFinished(onExtra);
    if (*onFinish) (*onFinish)();
  });
}

void LudoPawnController::_moveFinished(bool onExtraCell) {
  LoopIdle();
  // The index alone cannot tell the two squares numbered 51 apart, hence the flag from the last
  // hop.
  LudoPathObjectController* cell = onExtraCell ? CellAt(PawnSpot::Extra()) : CellAt(PawnSpot::Path(currentPosition));
  if (cell == nullptr) return;
  // The pawn is listed before the layout, so that it is counted and given a place.
  cell->addPawn(*this);
  _repositionPawns(*cell);
}

void LudoPawnController::stepAcrossFromExtraCell(bool animated, Finished onFinish) {
  LudoPathObjectController* extra = CellAt(PawnSpot::Extra());
  if (extra == nullptr || !extra->contains(*this)) {
    if (onFinish) onFinish();
    return;
  }
  // Until it is off this list, the pawn would still be reported on the extra square, whatever its
  // index.
  extra->removePawn(*this);
  _repositionPawns(*extra);
  // While circling, index 51 stood for the extra square; from now on it is the home column's first.
  const int across = PawnWalk::kExtraIndex;
  Walk({{PawnSpot::Extra(), PawnSpot::Path(across), across}}, animated, std::move(onFinish));
}

void LudoPawnController::LeaveCell() {
  // The square is found from the lists and the current index, so callers must leave before
  // changing the index. A pawn at base has nothing to leave.
  if (LudoPathObjectController* cell = getCurrentLudoPathObjectController()) {
    cell->removePawn(*this);
    _repositionPawns(*cell);
  }
}

void LudoPawnController::_repositionPawns(LudoPathObjectController& cell) {
  const auto pawns = cell.Pawns();
  const int count = static_cast<int>(pawns.size());
  const glm::vec2 centre = cell.Rect().AnchoredPosition();
  const float scale = CellLayout::Scale(count);
  for (int k = 0; k < count; ++k) {
    LudoPawnController& pawn = *pawns[k];
    pawn.Rect().SetAnchoredPosition(CellLayout::Place(centre, count, k, cell.stackSpread));
    pawn.Rect().SetLocalScale({initScale.x * scale, initScale.y * scale, pawn.Rect().LocalScale().z});
    // Raising the pawns in arrival order puts later arrivals after earlier ones among the
    // siblings.
    pawn.Owner().SetAsLastSibling();
  }
}

void LudoPawnController::_repositionPawns() {
  LudoPathObjectController* current = getCurrentLudoPathObjectController();
  if (current != nullptr) _repositionPawns(*current);
  LudoPathObjectController* extra = CellAt(PawnSpot::Extra());
  // When the pawn stands on the extra square, that square has just been laid out and is not done
  // twice.
  if (extra != nullptr && extra != current) _repositionPawns(*extra);
}

void LudoPawnController::_resetScale() { Rect().SetLocalScale(initScale); }

}  // namespace Kestrune::Tumbleyard::UI
