/*
 * Gives a pawn its resting pose, its looping and one-shot animations, its highlight and its taps.
 * Awake records the pose and starts the idle loop; after that, showing the pawn, changing its
 * figure or ending its selection returns to that same loop. The one-shot helper here also serves
 * the death and revival animations in the joint code. Sounds and character figures come from the
 * registered host, and calls that need it do nothing without one.
 */
#include "match/board/ludo_pawn_controller.h"

#include "match/board/pawn_host.h"

namespace Kestrune::Tumbleyard::UI {

namespace {
constexpr std::string_view kEffectAnimation = "animation";
}

void LudoPawnController::Describe(engine::TypeBuilder<LudoPawnController>& t) {
  t.Field("corner", &LudoPawnController::corner)
      .Field("index", &LudoPawnController::index)
      .Field("path", &LudoPawnController::path)
      .Field("circulatPointExtra", &LudoPawnController::circulatPointExtra)
      .Required("pawnSkeletonGraphic", &LudoPawnController::_pawnSkeletonGraphic)
      .Field("xpSkeletonGraphic", &LudoPawnController::_xpSkeletonGraphic)
      .Field("hilightSkeletonGraphic", &LudoPawnController::_hilightSkeletonGraphic)
      .Field("JointUI", &LudoPawnController::_jointUI)
      .Field("m_MoveDice1", &LudoPawnController::m_MoveDice1)
      .Field("m_MoveDice2", &LudoPawnController::m_MoveDice2)
      .Field("m_MoveDice3", &LudoPawnController::m_MoveDice3)
      .Field("m_MoveDice4", &LudoPawnController::m_MoveDice4)
      .Field("m_MoveDice5", &LudoPawnController::m_MoveDice5)
      .Field("m_MoveDice6", &LudoPawnController::m_MoveDice6)
      .Field("m_MultipleMovesPanel", &LudoPawnController::m_MultipleMovesPanel)
      .Handler("OnClick", &LudoPawnController::OnClick)
      .Handler("OnSelectDice", &LudoPawnController::OnSelectDice);
}

void LudoPawnController::Awake() {
  // The pose is read before anything moves the pawn: the position is its base spot and the
  // fallback for a missing square, and the scale is what sharing a square multiplies.
  initPosition = Rect().AnchoredPosition();
  initScale = Rect().LocalScale();
  if (auto* pawn = _pawnSkeletonGraphic.Get()) {
    pawn->Initialize();
    pawn->State().ClearTracks();
  }
  // A pawn in view is never stiff: it breathes until told otherwise.
  LoopIdle();
  if (auto* xp = _xpSkeletonGraphic.Get()) {
    xp->Initialize();
    xp->State().ClearTracks();
    xp->SetEnabled(false);
  }
  stopHighlightAnimation();
}

void LudoPawnController::OnDestroy() {
  // The last hop's completion holds a bare pointer to this pawn, so its tween must not outlive it.
  if (_panelTween) _panelTween->Kill();
  if (_hopTween) _hopTween->Kill();
}

void LudoPawnController::OnClick() { _onClick.Raise(); }

void LudoPawnController::PlaySound(std::string_view key) const {
  if (PawnHost* host = PawnHost::Of(GetRuntime())) host->PlaySound(key);
}

// Found once and kept: whether a pawn may be chosen is asked of every pawn in every frame.
engine::ui::Button* LudoPawnController::_button() const {
  // A pawn without a button searches again on each call, since an empty handle is not remembered
  // as an answer.
  if (!_ownButton) _ownButton = Owner().GetComponent<engine::ui::Button>();
  return _ownButton.Get();
}

bool LudoPawnController::Selectable() const {
  const auto* button = _button();
  return button != nullptr && button->Interactable();
}

void LudoPawnController::SetSelectable(bool selectable) {
  if (auto* button = _button()) button->SetInteractable(selectable);
  // Losing the choice also restarts the idle loop, whatever the figure was playing.
  if (!selectable) {
    stopHighlightAnimation();
    LoopIdle();
    return;
  }
  if (auto* highlight = _hilightSkeletonGraphic.Get()) {
    highlight->SetEnabled(true);
    highlight->State().SetAnimation(kFigureTrack, kEffectAnimation, true);
  }
}

// The figure always has an animation state here, so the highlight stops at once; there is no need
// to wait for the end of the frame.
void LudoPawnController::stopHighlightAnimation() {
  auto* highlight = _hilightSkeletonGraphic.Get();
  if (highlight == nullptr) return;
  // The first call prepares the figure before its tracks are touched; later calls skip that.
  if (!_hilightInited) {
    highlight->Initialize();
    _hilightInited = true;
  }
  highlight->State().ClearTracks();
  highlight->SetEnabled(false);
}

void LudoPawnController::PlayXPAnimation(bool playSound) {
  if (playSound) PlaySound("get-xp");
  auto* xp = _xpSkeletonGraphic.Get();
  if (xp == nullptr) return;
  // Enabling comes before PlayOnce, which treats a disabled figure as unable to play and would run
  // the ending at once.
  xp->SetEnabled(true);
  engine::Handle<engine::figure::Figure> held(xp);
  PlayOnce(*xp, kEffectAnimation, [held] {
    if (auto* figure = held.Get()) {
      figure->State().ClearTracks();
      figure->SetEnabled(false);
    }
  });
}

void LudoPawnController::setTokenType(short character, int colourIndex) {
  PawnHost* host = PawnHost::Of(GetRuntime());
  auto* pawn = _pawnSkeletonGraphic.Get();
  if (host == nullptr || pawn == nullptr) return;
  auto look = host->CharacterFigure(character, colourIndex);
  // A character without visuals keeps the figure the pawn already has.
  if (!look) return;
  pawn->SetData(std::move(look));
  pawn->Initialize(true);
  LoopIdle();
}

void LudoPawnController::Show() {
  Owner().SetActive(true);
  LoopIdle();
}

void LudoPawnController::Hide() { Owner().SetActive(false); }

void LudoPawnController::LoopIdle() {
  if (auto* pawn = _pawnSkeletonGraphic.Get()) {
    // Hops, deaths and revivals leave the time scale at 1 / 0.325, about 3.08, so idling has to
    // set it back to 1.
    pawn->SetTimeScale(1);
    pawn->State().SetAnimation(kFigureTrack, ANIMATION_IDLE, true);
  }
}

// An animation the figure lacks would never call back, and a kill waiting on it would hold up the
// whole match; so what follows it runs at once instead.
void LudoPawnController::PlayOnce(engine::figure::Figure& figure, std::string_view animation, Finished then) {
  const auto* data = figure.Data().get();
  // A disabled or inactive figure counts as lacking the animation too, so the follow-up may run
  // before this call returns.
  if (data == nullptr || data->FindAnimation(animation) == nullptr || !figure.ActiveAndEnabled()) {
    if (then) then();
    return;
  }
  figure.State().SetAnimation(kFigureTrack, animation, false)->SetOnComplete(std::move(then));
}

}  // namespace Kestrune::Tumbleyard::UI
