/*
 * Lays nested tweens and callbacks on one timeline and plays them from a single cursor. The
 * building calls push end_ outwards and set the duration from it. The base tween then calls
 * Render(), which sweeps the entries between the last rendered time and the new one.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

// An endless tween counts as one pass, which keeps the sequence finite: delay 0.5 and duration 2
// span 2.5 seconds.
double Sequence::Span(const Tween& tween) {
  const double passes = std::isinf(tween.FullDuration()) ? tween.Duration() : tween.FullDuration();
  return tween.Delay() + passes;
}

Sequence& Sequence::Append(const TweenRef& tween) { return Insert(static_cast<float>(end_), tween); }

Sequence& Sequence::Join(const TweenRef& tween) { return Insert(static_cast<float>(lastStart_), tween); }

Sequence& Sequence::Insert(float time, const TweenRef& tween) {
  if (!tween || tween.get() == this) return *this;
  tween->SetNested();
  Add({std::max(0.0f, time), tween, nullptr});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  end_ += std::max(0.0f, seconds);
  SetDuration(static_cast<float>(end_));
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(static_cast<float>(end_), callback); }

Sequence& Sequence::InsertCallback(float time, Callback callback) {
  Add({std::max(0.0f, time), nullptr, std::move(callback)});
  return *this;
}

void Sequence::Add(Entry entry) {
  // Callbacks leave lastStart_ alone, so Join() still lines up with the last tween.
  if (entry.tween) lastStart_ = entry.start;
  end_ = std::max(end_, entry.start + (entry.tween ? Span(*entry.tween) : 0.0));
  SetDuration(static_cast<float>(end_));
  entries_.push_back(std::move(entry));
}

void Sequence::Render(float, double loopTime, bool forward) {
  const double before = cursor_;
  cursor_ = loopTime;
  if (forward && loopTime < before) {  // a new pass of a restarting loop: back to the start first
    Sweep(before, 0, false);
    // Starting from -1 lets callbacks at time 0 fire again on each pass.
    Sweep(-1, loopTime, true);
    return;
  }
  Sweep(before, loopTime, forward);
}

void Sequence::Sweep(double from, double to, bool forward) {
  auto keep = shared_from_this();
  const std::size_t count = entries_.size();
  for (std::size_t step = 0; step < count && !Killed(); ++step) {
    // Backwards runs in reverse order, so where entries move the same value the earliest one
    // writes last.
    const Entry& entry = entries_[forward ? step : count - 1 - step];
    if (entry.callback) {
      // The range excludes `from` and includes `to`, so a callback exactly on a step's end fires
      // once, not again in the next step.
      if (forward && from < entry.start && entry.start <= to) Fire(entry.callback);
      continue;
    }
    const double end = entry.start + Span(*entry.tween);
    const bool untouched = forward ? to < entry.start || (from >= end && entry.tween->IsComplete())
                                   : from < entry.start && to < entry.start;
    if (!untouched) entry.tween->SeekNested(to - entry.start, forward);
  }
}

}  // namespace engine::tween
