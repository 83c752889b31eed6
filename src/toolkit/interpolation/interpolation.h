#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "toolkit/extensions/transform_extensions.h"
#include "toolkit/interpolation/easing.h"
#include "toolkit/interpolation/interpolable.h"

namespace CorbelEngine::Interpolations {

// Moves one value from a start to an end over a duration, handing each eased value to a setter. Made
// through Corbel::To, which pools them: the hub shares ownership with the caller, so an interpolation
// lives on while either holds it. Starting and ending need the hub (toolkit/corbel.h).
template <class T>
class Interpolation final : public Interpolable, public std::enable_shared_from_this<Interpolation<T>> {
 public:
  using Setter = std::function<void(const T&)>;

  Interpolation(T from, T to, float duration, Setter setter) {
    Reset(std::move(from), std::move(to), duration, setter);
  }

  // Back to a fresh configuration; whether it is cached stays.
  Interpolation& Reset(T from, T to, float duration, Setter setter);

  Interpolation& Start() override;
  Interpolation& OnComplete(Callback action) override {
    completeCallbacks_.push_back(std::move(action));
    return *this;
  }
  Interpolation& SetGameObject(engine::GameObject& object) {
    mGameObject = &object;
    mHasGameObject = true;
    return *this;
  }
  Interpolation& Reverse() {
    std::swap(mStartValue, mEndValue);
    return *this;
  }
  // Once only: the terminate notification, then back to its pool unless cached.
  Interpolation& Terminate();
  Interpolation& SetCached() {
    mIsCached = true;
    return *this;
  }

  bool IsCached() const { return mIsCached; }
  bool IsPlaying() const { return mIsPlaying; }
  bool IsTerminated() const { return mIsTerminated; }
  bool IsStarted() const { return mIsStarted; }
  float Duration() const { return mDuration; }
  int RepeatCount() const { return mRepeatCount; }
  float StartDelay() const { return mStartDelay; }
  float RepeatInterval() const { return mRepeatInterval; }
  LoopTypes LoopType() const { return mLoopType; }
  bool HasGameObject() const { return mHasGameObject; }
  engine::GameObject* GameObject() const { return mGameObject.Get(); }
  const T& StartValue() const { return mStartValue; }
  const T& EndValue() const { return mEndValue; }
  bool IsDisableOnHide() const { return mDisableOnHide; }
  bool IsDisableOnPause() const { return mDisableOnPause; }
  EaseTypes EaseType() const { return mEaseType; }
  RotationModes RotationMode() const { return mRotationMode; }
  float TimeScale() const { return mTimeScale; }

  // Settings a caller may change before starting: Reset puts them back to their defaults.
  Interpolation& SetTimeScale(float scale) { return Set(mTimeScale, scale); }
  Interpolation& SetRepeatCount(int count) { return Set(mRepeatCount, count); }
  Interpolation& SetStartDelay(float seconds) { return Set(mStartDelay, seconds); }
  Interpolation& SetRepeatInterval(float seconds) { return Set(mRepeatInterval, seconds); }
  Interpolation& SetEaseType(EaseTypes type) { return Set(mEaseType, type); }
  Interpolation& SetCustomEase(AnimationCurve curve) { return Set(mCustomEase, std::move(curve)); }
  Interpolation& SetLoopType(LoopTypes type) { return Set(mLoopType, type); }
  Interpolation& SetRotationMode(RotationModes mode) { return Set(mRotationMode, mode); }
  Interpolation& SetDisableOnPause(bool disable) { return Set(mDisableOnPause, disable); }
  Interpolation& SetDisableOnHide(bool disable) { return Set(mDisableOnHide, disable); }

  Interpolation& SetStartCallback(Callback callback) { return Set(startCallback_, std::move(callback)); }
  Interpolation& SetUpdateCallback(Callback callback) { return Set(updateCallback_, std::move(callback)); }
  Interpolation& SetPauseCallback(Callback callback) { return Set(pauseCallback_, std::move(callback)); }
  Interpolation& SetCompleteCallback(Callback callback) {
    completeCallbacks_.clear();
    if (callback) completeCallbacks_.push_back(std::move(callback));
    return *this;
  }
  Interpolation& SetTerminateCallback(Callback callback) { return Set(terminateCallback_, std::move(callback)); }

  // The value at a progress of the pass, to the setter; nothing while not playing.
  void Interpolate(float progress);
  // False while the tied object, or one of its ancestors, is inactive (unless hiding is ignored).
  bool CanBeInterpolated();

  // One frame of a pass of the given run: false once the run must end.
  bool StepPass(std::uint64_t run, float& timer, float frameTime);
  // The end of a pass; false once the run must end.
  bool EndPass(std::uint64_t run, int& loopCount);
  // The start of a pass; false, after terminating, when the passes are used up.
  bool BeginPass(std::uint64_t run, int loopCount);
  bool IsRun(std::uint64_t run) const { return run == run_ && !mIsTerminated; }
  std::uint64_t CurrentRun() const { return run_; }
  void NotifyStart() {
    if (startCallback_) startCallback_(*this);
  }

 private:
  template <class M, class V>
  Interpolation& Set(M& member, V&& value) {
    member = std::forward<V>(value);
    return *this;
  }

  engine::Handle<engine::GameObject> mGameObject;
  T mStartValue{};
  T mEndValue{};
  bool mIsTerminated = false;
  bool mIsPlaying = false;
  bool mIspaused = false;
  bool mHasGameObject = false;
  bool mIsStarted = false;
  bool mIsCached = false;
  Setter mSetter;
  int mRepeatCount = 0;
  float mCurrentTime = 0;
  float mDuration = 0;
  float mStartDelay = 0;
  float mRepeatInterval = 0;
  float mLastTimeScale = 1;
  EaseTypes mEaseType = EaseTypes::Linear;
  LoopTypes mLoopType = LoopTypes::Restart;
  RotationModes mRotationMode = RotationModes::Around360;
  bool mDisableOnPause = true;
  bool mDisableOnHide = true;
  AnimationCurve mCustomEase;
  float mTimeScale = 1;
  Callback startCallback_;
  Callback updateCallback_;
  Callback pauseCallback_;  // kept for callers; nothing pauses an interpolation yet
  std::vector<Callback> completeCallbacks_;
  Callback terminateCallback_;
  std::uint64_t run_ = 0;  // which start the running routine belongs to
};

template <class T>
Interpolation<T>& Interpolation<T>::Reset(T from, T to, float duration, Setter setter) {
  mGameObject = nullptr;
  mStartValue = std::move(from);
  mEndValue = std::move(to);
  mSetter = std::move(setter);
  mDuration = duration;
  mRepeatCount = 0;
  mStartDelay = 0;
  mRepeatInterval = 0;
  mEaseType = EaseTypes::Linear;
  mLoopType = LoopTypes::Restart;
  mRotationMode = RotationModes::Around360;
  mTimeScale = 1;
  mLastTimeScale = 1;
  mDisableOnPause = true;
  mDisableOnHide = true;
  mIsTerminated = mIsPlaying = mIsStarted = mHasGameObject = false;
  mCurrentTime = 0;
  mCustomEase = {};
  startCallback_ = updateCallback_ = pauseCallback_ = terminateCallback_ = {};
  completeCallbacks_.clear();
  ++run_;  // a routine of an earlier start no longer drives it
  return *this;
}

template <class T>
void Interpolation<T>::Interpolate(float progress) {
  if (!mIsPlaying) return;
  mCurrentTime = mDuration * progress;
  const bool custom = mEaseType == EaseTypes::Custom && static_cast<bool>(mCustomEase);
  mSetter(Easing::Ease<T>(mEaseType, mStartValue, mEndValue, progress, custom ? mCustomEase : AnimationCurve{},
                          mRotationMode));
}

template <class T>
bool Interpolation<T>::CanBeInterpolated() {
  engine::GameObject* object = mGameObject.Get();
  mIsPlaying =
      !mDisableOnHide || object == nullptr ||
      (object->ActiveSelf() && Extensions::TransformExtensions::TrueForAllParent(
                                   *object, [](const engine::GameObject& ancestor) { return ancestor.ActiveSelf(); }));
  return mIsPlaying;
}

template <class T>
bool Interpolation<T>::BeginPass(std::uint64_t run, int loopCount) {
  if (!IsRun(run)) return false;
  if (mRepeatCount != -1 && mRepeatCount < loopCount) {
    Terminate();
    return false;
  }
  return true;
}

template <class T>
bool Interpolation<T>::StepPass(std::uint64_t run, float& timer, float frameTime) {
  if (run != run_) return false;
  if (mHasGameObject && !mGameObject) {
    Terminate();
    return false;
  }
  if (mIsTerminated) return false;
  if (CanBeInterpolated()) {
    timer += frameTime * mTimeScale;
    Interpolate(timer / mDuration);
    if (updateCallback_) updateCallback_(*this);
  }
  return true;
}

template <class T>
bool Interpolation<T>::EndPass(std::uint64_t run, int& loopCount) {
  if (!IsRun(run)) return false;
  if (mRepeatCount != -1) ++loopCount;
  if (mLoopType == LoopTypes::Reverse) Reverse();
  // A complete callback may end or reuse the interpolation: walk a copy.
  const auto callbacks = completeCallbacks_;
  for (const auto& callback : callbacks) {
    if (callback) callback(*this);
  }
  return IsRun(run);
}

}  // namespace CorbelEngine::Interpolations
