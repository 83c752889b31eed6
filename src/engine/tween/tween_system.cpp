/*
 * Keeps one runtime's tweens in a list, steps them after the updates and finds them by id or
 * target. BeforeUpdate writes the frame count into a stamp shared with every tween that was added,
 * and AfterUpdate passes the same count to each step before it drops dead and nested tweens. The
 * operations by id go through ForEachMatch, which works on the copy that Find returns, so a
 * callback may add tweens meanwhile.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine::tween {

TweenSystem::TweenSystem(Runtime& runtime) : runtime_(runtime) {
  // Set here as well as in BeforeUpdate, so a tween added before the first update already sees the
  // current frame.
  stamp_->frame = runtime_.GetTime().frameCount;
  runtime_.AddSystem(*this);
}

TweenSystem::~TweenSystem() { runtime_.RemoveSystem(*this); }

void TweenSystem::Add(const TweenRef& tween, bool play) {
  // A tween already in the list is turned away before `play` is looked at, so adding it again does
  // not start it.
  if (!tween || tween->Nested() || std::find(tweens_.begin(), tweens_.end(), tween) != tweens_.end()) return;
  tween->SetFrameStamp(stamp_);
  tweens_.push_back(tween);
  if (play) tween->Play();
}

template <class Operation>
int TweenSystem::ForEachMatch(std::string_view id, const Object* target, Operation operation) {
  int reached = 0;
  // The matches are settled before the first operation runs: a tween that an earlier one's
  // callback kills is still reached and counted.
  for (const TweenRef& tween : Find(id, target)) {
    operation(*tween);
    ++reached;
  }
  return reached;
}

int TweenSystem::Restart(std::string_view id, const Object* target) {
  return ForEachMatch(id, target, [](Tween& tween) { tween.Restart(); });
}

int TweenSystem::PlayForward(std::string_view id, const Object* target) {
  return ForEachMatch(id, target, [](Tween& tween) { tween.PlayForward(); });
}

int TweenSystem::PlayBackwards(std::string_view id, const Object* target) {
  return ForEachMatch(id, target, [](Tween& tween) { tween.PlayBackwards(); });
}

int TweenSystem::Pause(std::string_view id, const Object* target) {
  return ForEachMatch(id, target, [](Tween& tween) { tween.Pause(); });
}

int TweenSystem::Complete(std::string_view id, bool withCallbacks, const Object* target) {
  return ForEachMatch(id, target, [withCallbacks](Tween& tween) { tween.Complete(withCallbacks); });
}

int TweenSystem::Kill(std::string_view id, const Object* target) {
  return ForEachMatch(id, target, [](Tween& tween) { tween.Kill(); });
}

int TweenSystem::KillTarget(const Object& target) {
  int reached = 0;
  // A copy, since a kill may run code that adds tweens and so moves the list's storage. The active
  // check comes at each tween's turn, so one killed meanwhile is not counted.
  for (const TweenRef& tween : std::vector(tweens_)) {
    if (tween->IsActive() && !tween->Nested() && tween->Target() == &target) {
      tween->Kill();
      ++reached;
    }
  }
  return reached;
}

bool TweenSystem::IsPlaying(std::string_view id, const Object* target) const {
  auto found = Find(id, target);
  return std::any_of(found.begin(), found.end(), [](const TweenRef& tween) { return tween->IsPlaying(); });
}

std::vector<TweenRef> TweenSystem::Find(std::string_view id, const Object* target) const {
  std::vector<TweenRef> found;
  for (const TweenRef& tween : tweens_) {
    // Killed tweens stay listed until the end of AfterUpdate, so they must be passed over here.
    if (!tween->IsActive() || tween->Nested() || tween->TargetLost() || tween->Id() != id) continue;
    if (target != nullptr && tween->Target() != target) continue;
    found.push_back(tween);
  }
  return found;
}

std::size_t TweenSystem::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenRef& tween) {
    return tween->IsActive() && !tween->Nested() && !tween->TargetLost();
  }));
}

void TweenSystem::BeforeUpdate() { stamp_->frame = runtime_.GetTime().frameCount; }

void TweenSystem::AfterUpdate() {
  const Time& time = runtime_.GetTime();
  // Callbacks may add tweens; those wait for the next frame.
  const std::size_t count = tweens_.size();
  // Goes by index up to a fixed count: a tween added during a step may reallocate the vector,
  // which would break iterators.
  for (std::size_t i = 0; i < count; ++i) {
    // Copied for the same reason; a reference into the vector could dangle during Step.
    TweenRef tween = tweens_[i];
    // Add refuses nested tweens, so one met here was nested after it was added.
    if (tween->Nested()) continue;
    tween->Step(tween->Unscaled() ? time.unscaledDeltaTime : time.deltaTime, stamp_->frame);
  }
  // Erased only after the loop, because erasing inside it would shift the indexes.
  std::erase_if(tweens_, [](const TweenRef& tween) { return !tween->IsActive() || tween->Nested(); });
}

double TweenSystem::NextFrameDue() const {
  const Time& time = runtime_.GetTime();
  double due = kNoFrameDue;
  for (const TweenRef& tween : tweens_) {
    if (tween->Nested() || !tween->IsPlaying()) continue;
    if (tween->TargetShows() || tween->CallsBackEachStep()) return time.realtimeSinceStartup;
    const double rate = tween->Unscaled() ? 1.0 : time.timeScale;
    // Turns the tween's own seconds into real ones: 2 seconds left at a time scale of 0.5 fall due
    // in 4. At scale 0 a scaled tween gets no nearer its end, so it asks for no frame, and the
    // division by zero is avoided.
    if (rate > 0) due = std::min(due, time.realtimeSinceStartup + tween->SecondsToPassEnd() / rate);
  }
  return due;
}

}  // namespace engine::tween
