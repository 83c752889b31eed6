/*
 * Keeps a tween's position in seconds over all its passes and turns it into Render() calls and
 * callbacks. Step() advances a playing tween by frame time and SeekNested() places one inside a
 * sequence; both go through MoveTo(), which clamps, renders and then notifies. Reaching an end
 * leads to Arrive() or Rewound(), and killed_ is final. Callbacks may pause, replay or kill the
 * tween, so state is checked again after they run.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine::tween {

namespace {
// Frame times are floats: a tween within this of its end has reached it.
constexpr double kArrival = 1e-6;
}  // namespace

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  // Once the tween has been placed, a new delay waits for the next Restart().
  if (!started_) delayLeft_ = delay_;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  target_ = target;
  // Remembers that a target was set, so TargetLost() can tell a destroyed target from none at all.
  hasTarget_ = target != nullptr;
  return *this;
}

double Tween::FullDuration() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration_) * loops_;
}

bool Tween::TargetShows() const {
  const Object* target = target_.Get();
  if (const auto* object = dynamic_cast<const GameObject*>(target)) return object->ActiveInHierarchy();
  if (const auto* component = dynamic_cast<const Component*>(target)) return component->Owner().ActiveInHierarchy();
  return true;
}

double Tween::SecondsToPassEnd() const {
  const double delay = std::max(0.0, delayLeft_);
  if (duration_ <= 0) return delay;
  const double into = std::fmod(position_, static_cast<double>(duration_));
  // With duration 1 and position 1.25, 0.75 is left forwards and 0.25 backwards; standing exactly
  // on a boundary backwards leaves a whole pass.
  const double left = backwards_ ? (into > 0 ? into : duration_) : duration_ - into;
  return delay + left;
}

void Tween::Play() {
  if (killed_) return;
  playing_ = true;
  MarkCommanded();
}

void Tween::Pause() { playing_ = false; }

void Tween::PlayForward() {
  backwards_ = false;
  Play();
}

void Tween::PlayBackwards() {
  backwards_ = true;
  delayLeft_ = 0;
  Play();
}

void Tween::Restart(bool includeDelay) {
  if (killed_) return;
  backwards_ = false;
  MoveTo(0, false, false);
  // Must follow MoveTo(), whose render leaves a sequence's cursor at 0; resetting it to -1
  // afterwards lets callbacks at time 0 fire again.
  Restarted();
  delayLeft_ = includeDelay ? delay_ : 0;
  Play();
}

void Tween::Complete(bool withCallbacks) {
  // An endless tween has no finite end to move to.
  if (killed_ || loops_ < 0 || (IsComplete() && !playing_)) return;
  auto keep = shared_from_this();
  backwards_ = false;
  delayLeft_ = 0;
  MoveTo(FullDuration(), true, withCallbacks);
  if (!killed_) Arrive(withCallbacks);
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  auto keep = shared_from_this();
  if (complete) Complete(true);
  // Completing may already have killed the tween through auto-kill or a callback; going on would
  // call onKill_ twice.
  if (killed_) return;
  // Copied because ClearCallbacks() empties the member, and called directly below because Fire()
  // refuses once killed_ is set.
  Callback onKill = onKill_;
  killed_ = true;
  playing_ = false;
  ClearCallbacks();
  if (onKill && !TargetLost()) onKill();
}

void Tween::Step(float deltaTime, std::int64_t frame) {
  // A tween commanded during this frame skips the frame's step and starts counting with the next.
  if (!IsPlaying() || commandedFrame_ == frame) return;
  // A callback may drop the last outside reference, so this one keeps the tween alive until the
  // step returns.
  auto keep = shared_from_this();
  if (TargetLost()) {
    killed_ = true;
    ClearCallbacks();
    return;
  }
  if (backwards_) {
    MoveTo(position_ - deltaTime, false, true);
    if (!killed_ && playing_ && backwards_ && position_ <= 0) Rewound();
    return;
  }
  double advance = deltaTime;
  if (delayLeft_ > 0) {
    delayLeft_ -= advance;
    if (delayLeft_ > kArrival) return;
    // Time beyond the delay goes into the motion: with 0.1 left and a step of 0.25, the tween
    // advances 0.15.
    advance = -delayLeft_;
    delayLeft_ = 0;
  }
  MoveTo(position_ + advance, true, true);
  if (!killed_ && playing_ && !backwards_ && IsComplete()) Arrive(true);
}

// Fires the end callbacks only when the move crosses into an end, and never calls Arrive(). A
// nested tween is therefore not auto-killed here and can be swept again when the sequence loops or
// reverses.
void Tween::SeekNested(double time, bool forward) {
  const double before = position_;
  MoveTo(time - delay_, forward, true);
  if (killed_) return;
  if (forward && before < FullDuration() && IsComplete()) Fire(onComplete_);
  if (!forward && before > 0 && position_ <= 0) Fire(onRewind_);
}

void Tween::MoveTo(double target, bool forward, bool notify) {
  const double before = position_;
  position_ = std::clamp(target, 0.0, FullDuration());
  // Snapping to the exact ends keeps accumulated rounding from leaving a tween just short of
  // completion.
  if (FullDuration() - position_ < kArrival) position_ = FullDuration();
  if (position_ < kArrival) position_ = 0;
  if (!started_) {
    started_ = true;
    Startup();
  }
  if (TargetLost()) return;
  RenderAt(forward);
  if (!notify) return;
  // One call per pass crossed: with duration 1, going from 0.5 to 2.5 fires twice. Moving
  // backwards lowers the count, so nothing fires.
  for (int pass = CompletedPasses(before); pass < CompletedPasses(position_) && !killed_; ++pass) {
    Fire(onStepComplete_);
  }
  Fire(onUpdate_);
}

void Tween::RenderAt(bool forward) {
  if (duration_ <= 0) {
    Render(forward ? 1.0f : 0.0f, 0.0, forward);
    return;
  }
  double pass = std::floor(position_ / duration_);
  // The exact end belongs to the last pass: with duration 1 and 2 loops, position 2 is pass 1 at
  // loopTime 1, not the start of a pass 2.
  if (IsComplete()) pass = loops_ - 1;
  double loopTime = position_ - pass * duration_;
  bool along = forward;
  // Odd passes run mirrored: with duration 1, position 1.25 renders at 0.75 and the direction
  // flips.
  if (loopType_ == LoopType::Yoyo && static_cast<std::int64_t>(pass) % 2 == 1) {
    loopTime = duration_ - loopTime;
    along = !forward;
  }
  loopTime = std::clamp(loopTime, 0.0, static_cast<double>(duration_));
  Render(static_cast<float>(loopTime / duration_), loopTime, along);
}

int Tween::CompletedPasses(double position) const {
  if (duration_ <= 0) return position >= FullDuration() && started_ ? 1 : 0;
  const double passes = std::floor(position / duration_ + kArrival);
  return static_cast<int>(loops_ < 0 ? passes : std::min<double>(passes, loops_));
}

void Tween::Arrive(bool withCallbacks) {
  // Cleared before the callback, so that a replay started inside it shows up in the check below
  // and prevents the auto-kill.
  playing_ = false;
  if (withCallbacks) Fire(onComplete_);
  if (killed_ || !autoKill_ || playing_ || !IsComplete()) return;
  if (withCallbacks) {
    Kill();
  } else {
    // A completion without callbacks also skips onKill_, which Kill() would have called.
    killed_ = true;
    ClearCallbacks();
  }
}

// Auto-kill does not apply at the start, so a rewound tween can be played forward again.
void Tween::Rewound() {
  playing_ = false;
  Fire(onRewind_);
}

void Tween::Fire(const Callback& callback) {
  if (!callback || killed_ || TargetLost()) return;
  Callback call = callback;  // the callback may replace itself
  call();
}

void Tween::MarkCommanded() {
  if (stamp_) commandedFrame_ = stamp_->frame;
}

void Tween::ClearCallbacks() {
  onComplete_ = nullptr;
  onRewind_ = nullptr;
  onStepComplete_ = nullptr;
  onUpdate_ = nullptr;
  onKill_ = nullptr;
}

}  // namespace engine::tween
