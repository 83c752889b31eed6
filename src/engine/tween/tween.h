#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine::tween {

enum class LoopType : std::uint8_t { Restart, Yoyo };

// The frame a tween system is stepping; a tween told to move during a frame starts counting from the
// next one, since that frame's time had already passed when it was told.
struct FrameStamp {
  std::int64_t frame = -1;
};

// Something that moves from a start to an end over time: a delay, then `Loops()` passes of `Duration()`
// seconds each. It can be played either way, paused, restarted, completed and killed. Once killed, or
// once its target is destroyed, it never calls back and never touches anything again.
//
// The callbacks: complete when a forward play reaches the end, rewind when a backward play reaches
// the start, step-complete at the end of each pass, update after every step, kill when killed. Each
// setter replaces the previous callback of that kind; an empty function clears it.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease) { return Assign(ease_, ease); }
  // -1 loops for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetId(std::string id) { return Assign(id_, std::move(id)); }
  // Destroying the target ends the tween silently.
  Tween& SetTarget(Object* target);
  // Runs on unscaled time, so a time scale of 0 does not hold it.
  Tween& SetUnscaled(bool unscaled) { return Assign(unscaled_, unscaled); }
  // Killed when it completes (the default); keep it to play it again.
  Tween& SetAutoKill(bool autoKill) { return Assign(autoKill_, autoKill); }
  Tween& OnComplete(Callback callback) { return Assign(onComplete_, std::move(callback)); }
  Tween& OnRewind(Callback callback) { return Assign(onRewind_, std::move(callback)); }
  Tween& OnStepComplete(Callback callback) { return Assign(onStepComplete_, std::move(callback)); }
  Tween& OnUpdate(Callback callback) { return Assign(onUpdate_, std::move(callback)); }
  Tween& OnKill(Callback callback) { return Assign(onKill_, std::move(callback)); }

  float Duration() const { return duration_; }
  float Delay() const { return delay_; }
  Ease GetEase() const { return ease_; }
  int Loops() const { return loops_; }
  const std::string& Id() const { return id_; }
  Object* Target() const { return target_.Get(); }
  bool Unscaled() const { return unscaled_; }
  // Seconds of all passes, the delay not counted; infinite for endless loops.
  double FullDuration() const;
  // Seconds into the passes, 0 at the start and FullDuration() at the end.
  double Elapsed() const { return position_; }

  bool IsActive() const { return !killed_; }
  // Moving or waiting out its delay.
  bool IsPlaying() const { return playing_ && !killed_; }
  bool IsBackwards() const { return backwards_; }
  bool IsComplete() const { return position_ >= FullDuration(); }
  // Whether what it moves can be seen: a target object that is active, or a component of one; a
  // tween without a target is taken to show.
  bool TargetShows() const;
  // Seconds of its own time, the delay left included, until it next ends a pass: a tween that shows
  // nothing and has no update callback does nothing anyone sees before then.
  double SecondsToPassEnd() const;
  bool CallsBackEachStep() const { return static_cast<bool>(onUpdate_); }

  // Plays on in the present direction. A play towards the end it already stands at arrives at the
  // next step, with that end's callback.
  void Play();
  void Pause();
  void PlayForward();
  void PlayBackwards();
  // Back to the start state at once, then plays forward, delay included.
  void Restart(bool includeDelay = true);
  // Straight to the end state; nothing happens to an endless tween or one already complete and still.
  void Complete(bool withCallbacks = true);
  // Stops for good. Optionally completes first.
  void Kill(bool complete = false);

  // Called by the tween system each frame with that frame's time.
  void Step(float deltaTime, std::int64_t frame);
  // Called by a sequence: places the tween `time` seconds after its own start, delay included.
  void SeekNested(double time, bool forward);
  void SetNested() { nested_ = true; }
  bool Nested() const { return nested_; }
  void SetFrameStamp(std::shared_ptr<const FrameStamp> stamp) { stamp_ = std::move(stamp); }
  bool TargetLost() const { return hasTarget_ && !target_; }

 protected:
  explicit Tween(float duration);
  void SetDuration(float duration) { duration_ = duration; }
  // The first time the tween is placed: read the start values it did not get.
  virtual void Startup() {}
  // Shows the state at `progress` (0..1, the ease not applied) of a pass, `loopTime` seconds into it.
  virtual void Render(float progress, double loopTime, bool forward) = 0;
  // Restart asked for the start; sequences forget which of their callbacks ran.
  virtual void Restarted() {}
  void Fire(const Callback& callback);
  bool Killed() const { return killed_; }

 private:
  template <class V>
  Tween& Assign(V& member, V value) {
    member = std::move(value);
    return *this;
  }
  void MoveTo(double target, bool forward, bool notify);
  void RenderAt(bool forward);
  int CompletedPasses(double position) const;
  void Arrive(bool withCallbacks);
  void Rewound();
  void MarkCommanded();
  void ClearCallbacks();

  float duration_ = 0;
  float delay_ = 0;
  double delayLeft_ = 0;
  Ease ease_ = Ease::OutQuad;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  std::string id_;
  Handle<Object> target_;
  bool hasTarget_ = false;
  bool unscaled_ = false;
  bool autoKill_ = true;
  bool nested_ = false;
  double position_ = 0;
  bool started_ = false;
  bool playing_ = false;
  bool backwards_ = false;
  bool killed_ = false;
  std::int64_t commandedFrame_ = -1;
  std::shared_ptr<const FrameStamp> stamp_;
  Callback onComplete_;
  Callback onRewind_;
  Callback onStepComplete_;
  Callback onUpdate_;
  Callback onKill_;
};

using TweenRef = std::shared_ptr<Tween>;

}  // namespace engine::tween

template <>
struct engine::EnumNames<engine::tween::LoopType> {
  static constexpr std::array<std::string_view, 2> names = {"Restart", "Yoyo"};
};
