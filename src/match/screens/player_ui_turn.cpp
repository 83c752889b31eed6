/*
 * Runs the countdown ring of a seat's turn. startTurnAnimation lets the slider fall from 1 to 0,
 * and each step may start the low-time alarm; stopTurnAnimation sets the abort flag that the
 * countdown polls. The slider value itself is the shared state: the alarm loop and the delayed
 * face reset both read it to learn whether a turn is still running.
 */
#include <algorithm>

#include "match/screens/player_ui.h"
#include "match/ui/game_shell.h"
#include "match/widgets/smooth_incrementer.h"
#include "toolbox/timers/timer_manager.h"

namespace Kestrune::Tumbleyard::UI {

namespace Timer = ToolBox::Common::Utilities::Timer;

void PlayerUI::startTurnAnimation(float aDuration, bool bShowArrow, bool bVibrate, bool /*bResetDiceToZero*/,
                                  bool bResetSliderToZero) {
  SetReplayButtonVisible(false);
  SetActive(_TurnArrow, bShowArrow);
  ShowTurnLook(true);
  // Cleared before the countdown starts, because its continue test would otherwise see the abort
  // of the last stop and end it.
  _bAbortTurnTimer = false;
  if (bResetSliderToZero) SetTurnProgress(1);
  engine::Handle<PlayerUI> self = this;
  SmoothIncrementer::Do<float>(
      [self, bVibrate](float value) {
        if (!self) return;
        self->SetTurnProgress(value);
        // Many steps fall below the threshold; the running flag keeps them from starting further
        // alarms beside the first.
        if (value <= VIBRATION_THRESHOLD && bVibrate && !self->_vibrateAlarmRunning) {
          self->StartRoutine(self->LowTimeAlarm());
        }
      },
      1.0f, 0.0f, aDuration, [self] { return self && !self->_bAbortTurnTimer && self->TurnProgress() != 0; });
}

engine::Routine PlayerUI::LowTimeAlarm() {
  _vibrateAlarmRunning = true;
  // Checked once a second, so the alarm ends by itself when the ring is empty or has been refilled
  // above the threshold.
  while (TurnProgress() > 0 && TurnProgress() <= VIBRATION_THRESHOLD) {
    if (GameShell* shell = GameShell::Current()) shell->Vibrate();
    PlaySound("player-turn");
    co_await engine::Seconds(1.0);
  }
  _vibrateAlarmRunning = false;
}

void PlayerUI::stopTurnAnimation(bool aResetToZero) {
  _bAbortTurnTimer = true;
  // Without the reset the ring keeps its value, and the face reset then finds a non-zero progress
  // and leaves the die alone.
  if (aResetToZero) SetTurnProgress(0);
  SetActive(_TurnArrow, false);
  // The die rolls on the seat's turn: the turn's look stays until the ring has stopped for good.
  if (!_isDiceRolling) ShowTurnLook(false);
  SetActive(_replayButton, _bReplayButtonVisible);
  StartFaceResetTimer();
}

void PlayerUI::StartFaceResetTimer() {
  // Each stop restarts the delay, so only the latest one can reset the face.
  RemoveTimer(_DiceFaceResetTime);
  engine::Handle<PlayerUI> self = this;
  _DiceFaceResetTime = Timer::TimerManager::addTimer(Timer::TimerType::ONESHOT, Timer::TimerClock::REALTIME,
                                                     kFaceResetSeconds, {}, [self](std::int64_t, const std::any&) {
                                                       if (!self) return;
                                                       // A countdown that began since the stop keeps the rolled face.
                                                       if (self->_DiceFaceResetTime != -1 && self->TurnProgress() == 0)
                                                         self->SetDice(0);
                                                       // Cleared last, since the test above still reads the
                                                       // id.
                                                       self->_DiceFaceResetTime = -1;
                                                     });
}

float PlayerUI::TurnProgress() const { return _TurnSlider->Value(); }

// Clamping keeps the slider in range: 1.2 becomes 1 and -0.1 becomes 0, the value that counts as
// no turn.
void PlayerUI::SetTurnProgress(float progress) { _TurnSlider->SetValue(std::clamp(progress, 0.0f, 1.0f)); }

void PlayerUI::ShowTurnLook(bool onTurn) {
  SetActive(_turnCard, onTurn);
  _name->SetColor(onTurn ? _turnNameColor : _nameColor);
}

bool PlayerUI::IsTurnArrowActive() const { return _TurnArrow && _TurnArrow->ActiveSelf(); }

}  // namespace Kestrune::Tumbleyard::UI
