/*
 * Offers the player a choice of rolls on a small panel beside the pawn. The dice are filled first,
 * using each die's active flag as the mark that it is taken, and the panel then grows into view.
 * Opening raises the pawn's sorting order and switches on the input blocker; both are undone when
 * the closing tween completes. The chosen index goes straight to the registered callback.
 */
#include "engine/tween/object_tweens.h"
#include "match/board/ludo_pawn_controller.h"
#include "match/board/pawn_host.h"

namespace Kestrune::Tumbleyard::UI {

namespace {
constexpr float kPanelSeconds = 0.25f;
constexpr float kPanelScale = 1.3f;
}  // namespace

engine::ui::Image* LudoPawnController::MoveDie(int k) const {
  const std::array<const engine::Handle<engine::ui::Image>*, kMoveDiceCount> dice = {
      &m_MoveDice1, &m_MoveDice2, &m_MoveDice3, &m_MoveDice4, &m_MoveDice5, &m_MoveDice6};
  return k >= 0 && k < kMoveDiceCount ? dice[k]->Get() : nullptr;
}

engine::GameObject* LudoPawnController::InputBlocker() const {
  PawnHost* host = PawnHost::Of(GetRuntime());
  return host != nullptr ? host->MoveSelectionInputBlocker() : nullptr;
}

void LudoPawnController::SetupAvailableMoves(const std::vector<int>& rolls) {
  // Hiding the dice first frees them, since the next roll goes to the first inactive one: rolls 6,
  // 6 and 3 then fill dice one, two and three.
  for (int k = 0; k < kMoveDiceCount; ++k) {
    if (auto* die = MoveDie(k)) die->Owner().SetActive(false);
  }
  for (int roll : rolls) AddAvailableRollDice(roll);
}

// The first five take the rolls in order; any further roll goes on the sixth.
void LudoPawnController::AddAvailableRollDice(int value) {
  // With the first five taken the sixth is used even if active, so a seventh roll replaces the
  // sixth's face.
  engine::ui::Image* chosen = MoveDie(kMoveDiceCount - 1);
  for (int k = 0; k < kMoveDiceCount - 1; ++k) {
    engine::ui::Image* die = MoveDie(k);
    if (die != nullptr && !die->Owner().ActiveSelf()) {
      chosen = die;
      break;
    }
  }
  if (chosen == nullptr) return;
  PawnHost* host = PawnHost::Of(GetRuntime());
  if (host != nullptr) chosen->SetSprite(host->DiceFace(value));
  chosen->Owner().SetActive(true);
}

void LudoPawnController::ShowMoveSelectionUI() {
  engine::GameObject* panel = m_MultipleMovesPanel.Get();
  if (panel == nullptr) return;
  panel->SetActive(true);
  if (engine::GameObject* blocker = InputBlocker()) blocker->SetActive(true);
  if (auto* canvas = SortingCanvas()) {
    // Saved only on the first opening; a second call while shown would save the raised 150 as the
    // order to restore.
    if (!_MoveSelectionUIShown) _oldSortingOrder = canvas->SortingOrder();
    canvas->SetSortingOrder(PAWN_SORTINGORGER_ANIMATED);
  }
  // On the right half of the screen the panel opens leftwards, so that it stays on screen.
  const float viewportX = Rect().Position().x / GetRuntime().CanvasSize().x;
  // On a canvas 1000 wide, a pawn at 700 gives 0.7, so x becomes -1.3 and the panel is mirrored.
  const float x = viewportX <= 0.5f ? kPanelScale : -kPanelScale;
  // Two tweens must not drive the panel's scale at once.
  if (_panelTween) _panelTween->Kill();
  _panelTween = engine::tween::ScaleTo(*panel, {x, kPanelScale, kPanelScale}, kPanelSeconds);
  _MoveSelectionUIShown = true;
}

void LudoPawnController::HideMoveSelectionUI() {
  engine::GameObject* panel = m_MultipleMovesPanel.Get();
  if (panel == nullptr) return;
  if (_panelTween) _panelTween->Kill();
  _panelTween = engine::tween::ScaleTo(*panel, {0, 0, 0}, kPanelSeconds);
  engine::Handle<LudoPawnController> self(this);
  // The panel counts as shown until it has shrunk away, so reopening it midway keeps the order
  // saved earlier.
  _panelTween->OnComplete([self] {
    LudoPawnController* pawn = self.Get();
    if (pawn == nullptr) return;
    if (auto* canvas = pawn->SortingCanvas()) canvas->SetSortingOrder(pawn->_oldSortingOrder);
    pawn->_MoveSelectionUIShown = false;
    if (engine::GameObject* closing = pawn->m_MultipleMovesPanel.Get()) closing->SetActive(false);
    if (engine::GameObject* blocker = pawn->InputBlocker()) blocker->SetActive(false);
  });
}

void LudoPawnController::OnSelectDice(int rollIndex) {
  if (_onSelectDiceForMove) _onSelectDiceForMove(rollIndex);
}

}  // namespace Kestrune::Tumbleyard::UI
