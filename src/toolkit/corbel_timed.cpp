#include <utility>

#include "engine/core/engine.h"
#include "engine/scene/scene_library.h"
#include "toolkit/corbel.h"

namespace CorbelEngine {
namespace {

constexpr float kFixedStep = 0.02f;

double Clock(const engine::Runtime* runtime, bool real) {
  return real ? runtime->GetTime().unscaledTime : runtime->GetTime().time;
}

engine::Routine DoFor(engine::Runtime* runtime, bool real, float duration, Corbel::Action action,
                      Corbel::Action callback) {
  const double start = Clock(runtime, real);
  while (Clock(runtime, real) < start + duration) {
    action();
    co_await engine::NextFrame();
  }
  if (callback) {
    callback();
  }
}

engine::Routine DoAfter(bool real, float delay, Corbel::Action action) {
  if (real) {
    co_await engine::RealSeconds(delay);
  } else {
    co_await engine::Seconds(delay);
  }
  action();
}

engine::Routine DoWhile(Corbel::Predicate predicate, Corbel::Action action, Corbel::Action callback) {
  while (predicate()) {
    if (action) {
      action();
    }
    co_await engine::NextFixedStep();
  }
  if (callback) {
    callback();
  }
}

engine::Routine DoWhen(Corbel::Predicate predicate, Corbel::Action action) {
  const Corbel::Predicate* condition = &predicate;
  const auto holds = [condition] { return (*condition)(); };
  co_await engine::Until(holds);
  if (action) {
    action();
  }
}

engine::Routine DoWaitFor(engine::Runtime* runtime, float delay) {
  const double end = runtime->GetTime().realtimeSinceStartup + delay;
  while (runtime->GetTime().realtimeSinceStartup < end) {
    co_await engine::NextFrame();
  }
}

engine::Routine LoadLevelAfterDelays(engine::Runtime* runtime, std::string level, float delay) {
  co_await engine::RealSeconds(delay);
  Corbel::Clear();
  runtime->Local<engine::SceneLibrary>().LoadScene(level);
  Corbel::onSceneChanged().Raise();
}

}  // namespace

engine::RoutineId Corbel::For(float duration, Action action, Action callback) {
  Corbel& hub = Instance();
  return hub.StartRoutine(DoFor(&hub.GetRuntime(), false, duration, std::move(action), std::move(callback)));
}

engine::RoutineId Corbel::ForRealTime(float duration, Action action, Action callback) {
  Corbel& hub = Instance();
  return hub.StartRoutine(DoFor(&hub.GetRuntime(), true, duration, std::move(action), std::move(callback)));
}

engine::RoutineId Corbel::After(float delay, Action action) {
  return Instance().StartRoutine(DoAfter(false, delay, std::move(action)));
}

engine::RoutineId Corbel::AfterRealTime(float delay, Action action) {
  return Instance().StartRoutine(DoAfter(true, delay, std::move(action)));
}

engine::RoutineId Corbel::While(Predicate predicate, Action action, Action callback) {
  return Instance().StartRoutine(DoWhile(std::move(predicate), std::move(action), std::move(callback)));
}

engine::RoutineId Corbel::When(Predicate predicate, Action action) {
  return Instance().StartRoutine(DoWhen(std::move(predicate), std::move(action)));
}

engine::Routine Corbel::WaitFor(float delay) { return DoWaitFor(&engine::Runtime::Current(), delay); }

engine::RoutineId Corbel::DOCoroutine(engine::Routine routine) { return Instance().StartRoutine(std::move(routine)); }

void Corbel::SlowMotion(float duration, int scaleFactor, Action callback) {
  if (scaleFactor <= 0) {
    return;
  }
  engine::Runtime* runtime = &engine::Runtime::Current();
  const float scale = 1.0f / static_cast<float>(scaleFactor);
  For(
      duration / static_cast<float>(scaleFactor),
      [runtime, scale] {
        runtime->SetTimeScale(scale);
        runtime->SetFixedDeltaTime(scale * kFixedStep);
      },
      [runtime, callback = std::move(callback)] {
        runtime->SetTimeScale(1);
        runtime->SetFixedDeltaTime(kFixedStep);
        if (callback) {
          callback();
        }
      });
}

void Corbel::LoadLevelAfterDelay(std::string level, float delay) {
  Corbel& hub = Instance();
  hub.GetRuntime().SetTimeScale(1);
  hub.StartRoutine(LoadLevelAfterDelays(&hub.GetRuntime(), std::move(level), delay));
}

}  // namespace CorbelEngine
