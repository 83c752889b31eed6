#include "match/ui/screen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "match/ui/back_button_handler.h"
#include "match/ui/screen_analytics.h"

namespace Kestrune::Tumbleyard::UI {

void RestartAnimation(engine::tween::TweenAnimation& animation, std::string_view id) {
  if (id.empty()) {
    animation.DORestart();
  } else {
    animation.DORestartById(std::string(id));
  }
}

void PlayAnimationBackwards(engine::tween::TweenAnimation& animation, std::string_view id) {
  if (id.empty()) {
    animation.DOPlayBackwards();
  } else {
    animation.DOPlayBackwardsById(std::string(id));
  }
}

void Screen::Awake() {
  for (auto* animation : Owner().GetComponentsInChildren<engine::tween::TweenAnimation>(true)) animation->GetTween();
}

void Screen::Show() {
  BackButtonHandler::PushToBackButtonStack(this);
  switch (style_.blockerOrder) {
    case BlockerOrder::BeforePanel:
      ShowBlocker();
      ShowPanel();
      break;
    case BlockerOrder::AfterPanel:
      ShowPanel();
      ShowBlocker();
      break;
    case BlockerOrder::Together:
      if (m_BlockerImage) m_BlockerImage->SetActive(true);
      if (m_MainPanel) m_MainPanel->SetActive(true);
      ShowBlocker();
      ShowPanel();
      break;
  }
  MarkShown();
}

void Screen::Hide() {
  BackButtonHandler::PopFromBackButtonStack(this);
  HideBlocker();
  HidePanel();
  ReportTimeSpent();
}

void Screen::ShowBlocker() {
  if (!m_BlockerImage) return;
  m_BlockerImage->SetActive(true);
  if (!m_BlockerFadeTween) return;
  // A show cancels the hide that may still be on its way: its end must not put the blocker away.
  m_BlockerFadeTween->SetOnRewind(nullptr);
  RestartAnimation(*m_BlockerFadeTween, style_.blockerFadeId);
}

void Screen::ShowPanel() {
  // Kept with the panel, so that screens that order the pieces their own way keep it true too.
  hiding_ = false;
  if (!m_MainPanel) return;
  m_MainPanel->SetActive(true);
  if (!m_TransitionTween) return;
  // A show cancels the hide that may still be on its way: its end must not close the panel again.
  m_TransitionTween->SetOnRewind(nullptr);
  RestartAnimation(*m_TransitionTween, style_.transitionId);
}

void Screen::HideBlocker() {
  if (!m_BlockerImage) return;
  if (!m_BlockerFadeTween) {
    m_BlockerImage->SetActive(false);
    return;
  }
  engine::Handle<engine::GameObject> blocker = m_BlockerImage;
  m_BlockerFadeTween->SetOnRewind([blocker] {
    if (blocker) blocker->SetActive(false);
  });
  PlayAnimationBackwards(*m_BlockerFadeTween, style_.blockerFadeId);
}

void Screen::HidePanel() {
  hiding_ = true;
  engine::Handle<Screen> self = this;
  auto close = [self] {
    if (!self) return;
    if (self->m_MainPanel) self->m_MainPanel->SetActive(false);
    self->OnPanelClosed();
  };
  // A panel without an animation has nothing to wait for.
  if (!m_TransitionTween) {
    close();
    return;
  }
  m_TransitionTween->SetOnRewind(close);
  PlayAnimationBackwards(*m_TransitionTween, style_.transitionId);
}

void Screen::MarkShown() {
  if (style_.id.empty()) return;
  _StartShowTime = static_cast<float>(GetRuntime().GetTime().time);
  ReportScreenVisited(GetRuntime(), style_.id);
}

void Screen::ReportTimeSpent() const {
  if (style_.id.empty()) return;
  const double spent = std::trunc(GetRuntime().GetTime().time - _StartShowTime);
  constexpr double kMost = std::numeric_limits<std::int32_t>::max();
  const auto seconds = static_cast<std::int32_t>(std::clamp(spent, -kMost, kMost));
  ReportScreenTime(GetRuntime(), style_.id, seconds);
}

}  // namespace Kestrune::Tumbleyard::UI
