#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/type_builder.h"
#include "engine/gfx/color.h"
#include "engine/ui/button.h"
#include "toolkit/editor_coroutine.h"
#include "toolkit/interpolation/interpolation_manager.h"
#include "toolkit/interpolation/supported_types.h"
#include "toolkit/log_type.h"
#include "toolkit/singleton.h"

namespace CorbelEngine {

// The toolkit's hub: one persistent object that hosts the routines of its timed actions, delayed scene
// loads, pause buttons, slow motion and small helpers. Each static reaches the hub through Instance(),
// so the first use creates it. It also hosts the interpolations and their pools.
class Corbel : public DesignPatterns::Singleton<Corbel> {
 public:
  static constexpr std::string_view kTypeName = "Corbel";
  static constexpr std::string_view kFullTypeName = "CorbelEngine.Corbel";
  static constexpr std::string_view Version = "1.2.0";
  static void Describe(engine::TypeBuilder<Corbel>& /*t*/) {}

  using Action = std::function<void()>;
  using Predicate = std::function<bool()>;

  // The action runs every frame, from the calling one, until the duration has passed; then the callback.
  static engine::RoutineId For(float duration, Action action, Action callback = {});
  static engine::RoutineId ForRealTime(float duration, Action action, Action callback = {});
  static engine::RoutineId After(float delay, Action action);
  static engine::RoutineId AfterRealTime(float delay, Action action);
  // The action runs once per fixed step while the predicate holds; then the callback.
  static engine::RoutineId While(Predicate predicate, Action action, Action callback = {});
  static engine::RoutineId When(Predicate predicate, Action action = {});
  // Not started: for callers to run or await.
  static engine::Routine WaitFor(float delay);
  static void SlowMotion(float duration, int scaleFactor, Action callback = {});
  static void LoadLevelAfterDelay(std::string level, float delay);
  static engine::RoutineId DOCoroutine(engine::Routine routine);
  static std::shared_ptr<EditorCoroutine> DOEditorCoroutine(EditorSteps routine) {
    return EditorCoroutine::Start(std::move(routine));
  }

  static void AddPauseListener(engine::ui::Button& button, Action onPauseIn, Action onPauseOut);
  static void AddPauseListener(engine::ui::Button& pauseBtn, engine::ui::Button& resumeBtn, Action onPauseIn,
                               Action onPauseOut);
  static bool IsPaused() { return Instance().mIsPaused; }
  static bool IsOnPause();

  static engine::gfx::Color RandomColor();
  static engine::gfx::Color RandomColor(float maxR, float maxG, float maxB, float minA);
  static int RandomNumberLessValue(int min, int max, int prohibedValue);
  static int RandomNumberLessValues(int min, int max, const std::vector<int>& prohibedValues);
  static engine::gfx::Color HexToColor(std::string_view hex);
  // Wall-clock milliseconds, whole, for running the task that many times.
  static float TestPerformance(int iteration, const Action& task);

  static bool EnableLog() { return Utils::Debugger::EnableLog(); }
  static void SetEnableLog(bool enable) { Utils::Debugger::SetEnableLog(enable); }
  static Utils::LogType LoggingType() { return Utils::Debugger::LoggingType(); }
  static void SetLoggingType(Utils::LogType type) { Utils::Debugger::SetLoggingType(type); }
  static float EditorDeltaTime() { return EditorHost::Current().deltaTime; }
  static float EditorTimeSinceStartup() { return static_cast<float>(EditorHost::Current().timeSinceStartup); }

  // Raised by LoadLevelAfterDelay once it has asked for the new scene.
  static engine::Event<>& onSceneChanged();
  static engine::Event<>& editorUpdate() { return EditorHost::Current().editorUpdate; }

  // A pooled interpolation, reset to these values and not started. Out of play a fresh one is made.
  template <Interpolations::SupportedType T>
  static std::shared_ptr<Interpolations::Interpolation<T>> To(T startValue, T endValue, float duration,
                                                              typename Interpolations::Interpolation<T>::Setter setter);
  template <Interpolations::SupportedType T>
  static std::shared_ptr<Interpolations::Interpolation<T>> To(T startValue,
                                                              typename Interpolations::Interpolation<T>::Setter setter,
                                                              T endValue, float duration) {
    return To<T>(std::move(startValue), std::move(endValue), duration, std::move(setter));
  }
  // Runs it on the hub while playing, on the editor's tick otherwise.
  template <Interpolations::SupportedType T>
  static void StartInterpolation(Interpolations::Interpolation<T>& interpolation);
  // Back to its pool, unless its owner keeps it.
  template <class T>
  static void RecycleInterpolation(Interpolations::Interpolation<T>& interpolation) {
    if (!interpolation.IsCached()) Instance().mInterpolationManager.Push(interpolation.shared_from_this());
  }
  static Interpolations::InterpolationManager& InterpolationPools() { return Instance().mInterpolationManager; }

  static void StartEngine() { Instance().Begin(); }
  // Ends every routine on the hub and empties the interpolation pools. Interpolations still running
  // are left to their callers, unterminated.
  static void Clear() {
    Corbel& hub = Instance();
    hub.StopAllRoutines();
    hub.mInterpolationManager.Clear();
  }

  void Awake() override { Begin(); }

 private:
  void Begin();
  void SetPaused(bool paused, const Action& then);

  Interpolations::InterpolationManager mInterpolationManager;
  bool mIsStarted = false;
  bool mIsPaused = false;
  engine::Subscription clearOnSceneChanged_;
  std::vector<engine::Subscription> pauseListeners_;
};

}  // namespace CorbelEngine

#include "toolkit/interpolation/interpolation_run.h"  // the hub's interpolation templates
