#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/figure/figure_data.h"
#include "engine/figure/pose.h"

namespace engine {
class Console;
struct Time;
}  // namespace engine

namespace engine::figure {

// One animation playing on a track. Complete fires at the end of every pass: once for an animation
// played once, every loop for a looping one. End fires once, when the entry leaves its track (replaced,
// cleared, or followed by a queued one). An entry for an unknown animation plays nothing and never
// calls back.
class TrackEntry {
 public:
  using Callback = std::function<void()>;

  const FigureAnimation* Animation() const { return animation_; }
  bool Loop() const { return loop_; }
  float TimeScale() const { return timeScale_; }
  TrackEntry& SetTimeScale(float scale);
  // Seconds played, the time scales applied.
  float TrackTime() const { return time_; }
  // Where in the animation it stands: wrapped for a loop, held at the end otherwise.
  float AnimationTime() const;
  bool Ended() const { return ended_; }
  TrackEntry& SetOnComplete(Callback callback);
  TrackEntry& SetOnEnd(Callback callback);

 private:
  friend class AnimationState;
  const FigureAnimation* animation_ = nullptr;
  bool loop_ = false;
  float timeScale_ = 1;
  float time_ = 0;
  float startAfter_ = 0;  // for a queued entry: the track time of the one before at which it begins
  std::int64_t frame_ = -1;
  bool ended_ = false;
  Callback onComplete_;
  Callback onEnd_;
};

using TrackEntryRef = std::shared_ptr<TrackEntry>;

// The animations of a figure on numbered tracks. Each track plays one entry and may queue more; upper
// tracks overwrite what lower ones key. An entry set during a frame starts counting from the next.
class AnimationState {
 public:
  AnimationState(std::shared_ptr<const FigureData> data, const Time* clock, Console* console);

  TrackEntryRef SetAnimation(int track, std::string_view name, bool loop);
  // After the track's present entry ends its pass, plus a delay; at once on an empty track.
  TrackEntryRef AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  TrackEntryRef Current(int track) const;
  void ClearTrack(int track);
  void ClearTracks();
  bool Empty() const;

  void Update(float deltaTime);
  void Apply(Pose& pose) const;
  // Grows whenever what Apply would make of a pose may have changed: an entry started, ended or
  // moved on to another point of its animation.
  std::uint64_t Revision() const { return revision_; }

 private:
  struct Track {
    TrackEntryRef current;
    std::vector<TrackEntryRef> queue;
  };
  TrackEntryRef Make(std::string_view name, bool loop);
  Track& TrackAt(int track);
  void Advance(Track& track, float deltaTime, std::vector<TrackEntry::Callback>& calls);
  void Replace(Track& track, TrackEntryRef next, std::vector<TrackEntry::Callback>& calls);
  static void Run(std::vector<TrackEntry::Callback>& calls);

  std::shared_ptr<const FigureData> data_;
  const Time* clock_;
  Console* console_;
  std::vector<Track> tracks_;
  std::uint64_t revision_ = 0;
};

}  // namespace engine::figure
