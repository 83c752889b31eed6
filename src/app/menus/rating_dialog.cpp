/*
 * Turns a tap on a row of toggles into a star count, then closes the dialog after a delay and
 * reports whether the rating was a liking one. _lit holds the states the code last set, and a tap
 * is found by comparing the toggles with it, so LightStars changes both together. While
 * m_InToggleSwitch is raised, the handler ignores the changes LightStars itself makes.
 */
#include "app/menus/rating_dialog.h"

#include <utility>

#include "toolbox/timers/timer_manager.h"

namespace app {

namespace {

namespace Timer = Kestrune::ToolBox::Common::Utilities::Timer;
constexpr int kStarsLitAtOpening = 4;
// Counted from zero, so this is the fourth star: a tap on the third lights 0 to 2 and reports
// false, a tap on the fourth reports true.
constexpr std::size_t kLikingStar = 3;

}  // namespace

void RatingDialog::OnDestroy() {
  if (_closeTimer != -1 && engine::Runtime::HasCurrent()) Timer::TimerManager::removeTimer(_closeTimer);
  Screen::OnDestroy();
}

void RatingDialog::Show() {
  Screen::Show();
  m_InToggleSwitch = true;
  LightStars(kStarsLitAtOpening);
  if (m_RatingStarAnimated) m_RatingStarAnimated->SetActive(true);
  if (m_RatingStarTween) m_RatingStarTween->DORestart();
  m_InToggleSwitch = false;
}

void RatingDialog::SetTitle(std::string text) {
  if (m_Title) m_Title->SetText(std::move(text));
}

void RatingDialog::SetMessage(std::string text) {
  if (m_MessageText) m_MessageText->SetText(std::move(text));
}

int RatingDialog::LitStars() const {
  int lit = 0;
  for (const auto& star : m_Toggles) lit += star && star->IsOn() ? 1 : 0;
  return lit;
}

void RatingDialog::OnRatingToggleSwitched(bool /*on*/) {
  if (m_InToggleSwitch) return;
  int selected = -1;
  for (std::size_t i = 0; i < m_Toggles.size() && i < _lit.size(); ++i) {
    // With four lit, a tap on the second star turns it off. Index 1 is the first to differ, so
    // LightStars(2) lights it again and clears the third and fourth.
    if (m_Toggles[i] && m_Toggles[i]->IsOn() != _lit[i]) {
      selected = static_cast<int>(i);
      break;
    }
  }
  if (selected < 0) return;
  m_InToggleSwitch = true;
  LightStars(selected + 1);
  m_InToggleSwitch = false;
  if (m_RatingStarAnimated) m_RatingStarAnimated->SetActive(false);
  SetStarsInteractable(false);
  if (_closeTimer != -1) return;
  engine::Handle<RatingDialog> self = this;
  _closeTimer = Timer::TimerManager::addTimer(Timer::TimerType::ONESHOT, Timer::TimerClock::GAMETIME,
                                              kCloseDelaySeconds, {}, [self](std::int64_t, const std::any&) {
                                                // The dialog may be gone when the timer fires.
                                                // Clearing the id lets a later rating start a timer
                                                // of its own.
                                                if (!self) return;
                                                self->_closeTimer = -1;
                                                self->WaitInteractAndHide();
                                              });
}

void RatingDialog::WaitInteractAndHide() {
  // The tap disabled the stars and Show does not enable them, so it is done here for the next
  // opening.
  SetStarsInteractable(true);
  Hide();
  const bool liked = kLikingStar < m_Toggles.size() && m_Toggles[kLikingStar] && m_Toggles[kLikingStar]->IsOn();
  if (OnRate) OnRate(liked);
}

void RatingDialog::LightStars(int count) {
  _lit.assign(m_Toggles.size(), false);
  for (std::size_t i = 0; i < m_Toggles.size(); ++i) {
    const bool on = static_cast<int>(i) < count;
    _lit[i] = on;
    if (m_Toggles[i]) m_Toggles[i]->SetIsOn(on);
  }
}

void RatingDialog::SetStarsInteractable(bool interactable) {
  for (const auto& star : m_Toggles) {
    if (star) star->SetInteractable(interactable);
  }
}

}  // namespace app
