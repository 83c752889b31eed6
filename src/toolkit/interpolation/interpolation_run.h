#pragma once

// The hub's interpolation templates, apart from corbel.h so that the interpolation and the hub can
// each be read alone; corbel.h includes this at its end.

#include <memory>

#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "toolkit/corbel.h"
#include "toolkit/editor_host.h"
#include "toolkit/editor_steps.h"
#include "toolkit/editor_wait_for_seconds.h"

namespace CorbelEngine {

namespace Interpolations::detail {

// The frame time a pass advances by: scaled, or the real one while the game clock stands and the
// interpolation ignores pauses.
inline float FrameTime(const engine::Time& time, bool disableOnPause) {
  return !disableOnPause && time.deltaTime == 0 ? time.unscaledDeltaTime : time.deltaTime;
}

template <class T>
engine::Routine Run(std::shared_ptr<Interpolation<T>> self, std::uint64_t run) {
  const engine::Time* time = &engine::Runtime::Current().GetTime();
  co_await engine::RealSeconds(self->StartDelay());
  if (!self->IsRun(run)) co_return;
  self->NotifyStart();
  for (int loopCount = 0; self->BeginPass(run, loopCount);) {
    for (float timer = 0; timer < self->Duration();) {
      if (!self->StepPass(run, timer, FrameTime(*time, self->IsDisableOnPause()))) co_return;
      co_await engine::NextFrame();
    }
    if (!self->EndPass(run, loopCount)) co_return;
    co_await engine::RealSeconds(self->RepeatInterval());
  }
}

// The same on the editor's tick and clock, without the pause rule.
template <class T>
EditorSteps RunInEditor(std::shared_ptr<Interpolation<T>> self, std::uint64_t run) {
  co_yield EditorWaitForSeconds(self->StartDelay());
  if (!self->IsRun(run)) co_return;
  self->NotifyStart();
  for (int loopCount = 0; self->BeginPass(run, loopCount);) {
    for (float timer = 0; timer < self->Duration();) {
      if (!self->StepPass(run, timer, EditorHost::Current().deltaTime)) co_return;
      co_yield 0;
    }
    if (!self->EndPass(run, loopCount)) co_return;
    co_yield EditorWaitForSeconds(self->RepeatInterval());
  }
}

}  // namespace Interpolations::detail

template <Interpolations::SupportedType T>
std::shared_ptr<Interpolations::Interpolation<T>> Corbel::To(T startValue, T endValue, float duration,
                                                             typename Interpolations::Interpolation<T>::Setter setter) {
  if (EditorHost::Current().isPlaying) {
    return Instance().mInterpolationManager.Pop<T>(std::move(startValue), std::move(endValue), duration,
                                                   std::move(setter));
  }
  return std::make_shared<Interpolations::Interpolation<T>>(std::move(startValue), std::move(endValue), duration,
                                                            std::move(setter));
}

template <Interpolations::SupportedType T>
void Corbel::StartInterpolation(Interpolations::Interpolation<T>& interpolation) {
  auto self = interpolation.shared_from_this();
  const std::uint64_t run = interpolation.CurrentRun();
  if (EditorHost::Current().isPlaying) {
    Instance().StartRoutine(Interpolations::detail::Run<T>(std::move(self), run));
  } else {
    // Cached: no pool may hand it out while the editor still drives it.
    interpolation.SetCached();
    DOEditorCoroutine(Interpolations::detail::RunInEditor<T>(std::move(self), run));
  }
}

namespace Interpolations {

template <class T>
Interpolation<T>& Interpolation<T>::Start() {
  if (mEaseType == EaseTypes::Custom && !mCustomEase) {
    Utils::Debugger::LogError("Animation Curve cannot be null for EaseType.Custom.");
    return *this;
  }
  mIspaused = mIsTerminated = mIsPlaying = false;
  mIsStarted = true;
  ++run_;
  Corbel::StartInterpolation(*this);
  return *this;
}

template <class T>
Interpolation<T>& Interpolation<T>::Terminate() {
  if (!mIsStarted || mIsTerminated) return *this;
  mIsTerminated = true;
  mIsPlaying = mIspaused = mIsStarted = false;
  if (terminateCallback_) terminateCallback_(*this);
  if (!mIsCached) Corbel::RecycleInterpolation(*this);
  return *this;
}

}  // namespace Interpolations
}  // namespace CorbelEngine
