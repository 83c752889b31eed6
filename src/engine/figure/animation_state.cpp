/*
 * Plays animations on tracks by advancing entry times, and poses a figure from wherever those
 * times stand. SetAnimation and AddAnimation fill the tracks, Update moves them on, and Apply only
 * reads them. Callbacks are collected while a track changes and run afterwards, so they can call
 * back into the state. An entry without an animation is never put on a track, which is why the
 * other methods use animation_ unchecked.
 */
#include "engine/figure/animation_state.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/console.h"
#include "engine/core/time.h"

namespace engine::figure {

TrackEntry& TrackEntry::SetTimeScale(float scale) {
  // A scale can pause an entry but not reverse it.
  timeScale_ = std::max(0.0f, scale);
  return *this;
}

TrackEntry& TrackEntry::SetOnComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return *this;
}

TrackEntry& TrackEntry::SetOnEnd(Callback callback) {
  onEnd_ = std::move(callback);
  return *this;
}

float TrackEntry::AnimationTime() const {
  const float duration = animation_ != nullptr ? animation_->duration : 0;
  if (duration <= 0) return 0;
  // At 5 s into a 2 s animation, a loop stands at 1 and a single play is held at 2.
  return loop_ ? std::fmod(time_, duration) : std::min(time_, duration);
}

AnimationState::AnimationState(std::shared_ptr<const FigureData> data, const Time* clock, Console* console)
    : data_(std::move(data)), clock_(clock), console_(console) {}

TrackEntryRef AnimationState::Make(std::string_view name, bool loop) {
  auto entry = std::make_shared<TrackEntry>();
  entry->animation_ = data_ ? data_->FindAnimation(name) : nullptr;
  entry->loop_ = loop;
  // Advance skips the entry while this equals the clock's frame; without a clock nothing is
  // skipped.
  entry->frame_ = clock_ != nullptr ? clock_->frameCount : -1;
  if (entry->animation_ == nullptr && console_ != nullptr) {
    console_->LogError(fmt::format("The figure has no animation '{}'", name));
  }
  return entry;
}

AnimationState::Track& AnimationState::TrackAt(int track) {
  // Negative tracks fall to 0. Growing the list may move it, so a Track reference from before this
  // call must not be used after it.
  const auto index = static_cast<std::size_t>(std::max(0, track));
  if (tracks_.size() <= index) tracks_.resize(index + 1);
  return tracks_[index];
}

TrackEntryRef AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  TrackEntryRef entry = Make(name, loop);
  // An unknown name leaves the track playing what it had.
  if (entry->animation_ == nullptr) return entry;
  Track& slot = TrackAt(track);
  std::vector<TrackEntry::Callback> calls;
  // Queued entries that never began are marked ended without their end callback.
  for (auto& queued : std::exchange(slot.queue, {})) queued->ended_ = true;
  Replace(slot, entry, calls);
  Run(calls);
  return entry;
}

TrackEntryRef AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  TrackEntryRef entry = Make(name, loop);
  if (entry->animation_ == nullptr) return entry;
  Track& slot = TrackAt(track);
  const TrackEntryRef& last = slot.queue.empty() ? slot.current : slot.queue.back();
  if (!last) {
    slot.current = entry;
    ++revision_;
    return entry;
  }
  const float duration = last->animation_->duration;
  // A looping current entry is waited for until its present pass ends: 5 s into a 2 s loop gives
  // (2 + 1) * 2 = 6, and a delay of 0.5 makes 6.5. Behind a queued entry one duration is used,
  // since that entry has not begun.
  const float passEnd = last->loop_ && duration > 0 ? (std::floor(last->time_ / duration) + 1) * duration : duration;
  entry->startAfter_ = (slot.queue.empty() ? passEnd : duration) + std::max(0.0f, delay);
  // last may refer into the queue, so it must not be read after this push.
  slot.queue.push_back(entry);
  return entry;
}

TrackEntryRef AnimationState::Current(int track) const {
  const auto index = static_cast<std::size_t>(track);
  return track >= 0 && index < tracks_.size() ? tracks_[index].current : nullptr;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
  std::vector<TrackEntry::Callback> calls;
  Track& slot = tracks_[track];
  for (auto& queued : std::exchange(slot.queue, {})) queued->ended_ = true;
  Replace(slot, nullptr, calls);
  Run(calls);
}

void AnimationState::ClearTracks() {
  for (std::size_t track = 0; track < tracks_.size(); ++track) ClearTrack(static_cast<int>(track));
}

bool AnimationState::Empty() const {
  return std::none_of(tracks_.begin(), tracks_.end(), [](const Track& track) { return track.current != nullptr; });
}

void AnimationState::Replace(Track& track, TrackEntryRef next, std::vector<TrackEntry::Callback>& calls) {
  TrackEntryRef previous = std::exchange(track.current, std::move(next));
  if (previous || track.current) ++revision_;
  if (!previous) return;
  previous->ended_ = true;
  if (previous->onEnd_) calls.push_back(previous->onEnd_);
}

void AnimationState::Update(float deltaTime) {
  std::vector<TrackEntry::Callback> calls;
  for (Track& track : tracks_) Advance(track, deltaTime, calls);
  Run(calls);
}

void AnimationState::Advance(Track& track, float deltaTime, std::vector<TrackEntry::Callback>& calls) {
  TrackEntryRef entry = track.current;
  if (!entry || (clock_ != nullptr && entry->frame_ == clock_->frameCount)) return;
  const float duration = entry->animation_->duration;
  const float before = entry->time_;
  const float shownBefore = entry->AnimationTime();
  entry->time_ += deltaTime * entry->timeScale_;
  // A single play held at its end no longer changes its animation time, so the revision rests.
  if (entry->AnimationTime() != shownBefore) ++revision_;
  if (duration > 0) {
    // One long step can complete several passes: going from 1.9 to 4.1 in a 2 s loop moves from
    // pass 0 to pass 2 and calls twice. A single play is capped at pass 1, so it completes once.
    const auto passesBefore = static_cast<std::int64_t>(std::floor(before / duration));
    auto passesAfter = static_cast<std::int64_t>(std::floor(entry->time_ / duration));
    if (!entry->loop_) passesAfter = std::min<std::int64_t>(passesAfter, 1);
    for (auto pass = passesBefore; pass < passesAfter; ++pass) {
      if (entry->onComplete_) calls.push_back(entry->onComplete_);
    }
  } else if (before == 0 && entry->time_ > 0 && entry->onComplete_) {
    calls.push_back(entry->onComplete_);
  }
  if (track.queue.empty() || entry->time_ < track.queue.front()->startAfter_) return;
  TrackEntryRef next = track.queue.front();
  track.queue.erase(track.queue.begin());
  // The overshoot carries over: due at 6 and reached at 6.05, the next entry starts at 0.05.
  next->time_ = entry->time_ - next->startAfter_;
  Replace(track, next, calls);
}

void AnimationState::Apply(Pose& pose) const {
  for (const Track& track : tracks_) {
    if (track.current) pose.Apply(*track.current->animation_, track.current->AnimationTime());
  }
}

// Works on the caller's local list and touches no member, so a callback can change the tracks
// while it runs.
void AnimationState::Run(std::vector<TrackEntry::Callback>& calls) {
  for (auto& call : calls) call();
}

}  // namespace engine::figure
