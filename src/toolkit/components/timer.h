#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/gfx/color.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace CorbelEngine {

// Timer: the label shows the time in whole seconds; ProgressBar: the progress in percent.
enum class TimerType { Timer = 0, ProgressBar = 1 };

// Fills a bar, and optionally a label, over a duration: from empty to full, or the other way with
// `reverse`. Each run is a routine of its own that steps once a frame on game time.
class Timer : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "CorbelEngine.Timer";
  static void Describe(engine::TypeBuilder<Timer>& t);
  using Callback = std::function<void()>;

  static Timer& NewTimer(engine::ui::Image* progress, float maxValue, bool reverse = false);
  static Timer& NewTimer(engine::ui::Image* progress, float maxValue, engine::ui::Label* label, bool reverse = false);
  static Timer& NewTimer(engine::ui::Image* progress, float maxValue, engine::ui::Label* label, Callback callback,
                         bool reverse = false);

  void StartTimer() { StartRoutine(Run()); }
  void StopTimer() { StopAllRoutines(); }
  void RestartTimer();
  void ResetTimer();
  void ResetTimer(float value);
  void PauseTimer() { rate = 0; }
  void ResumeTimer() { rate = maxValue > 0 ? 1 / maxValue : 0; }

  TimerType Type() const { return type; }
  void SetType(TimerType value) { type = value; }
  float RemainingTime() const { return remainingTime; }
  void AddOnEnd(Callback callback) { onEnd.push_back(std::move(callback)); }

  void SetChangeColor(bool change, engine::gfx::Color starts, engine::gfx::Color ends);
  void SetStartOnAwake(bool start, bool restart) {
    startOnAwake = start;
    autoRestart = restart;
  }

  void Awake() override;

 private:
  engine::Routine Run();
  void ShowStart();
  void ShowProgress(float progress, float from, float to);

  bool help_ = false;
  TimerType type = TimerType::Timer;
  engine::Handle<engine::ui::Image> progressBar;
  engine::Handle<engine::ui::Label> label;
  float maxValue = 0;
  bool reverse = false;
  bool startOnAwake = false;
  bool autoRestart = false;
  bool changeColor = true;
  engine::gfx::Color startsColor{0, 0, 0, 0};
  engine::gfx::Color endsColor{0, 0, 0, 0};
  float remainingTime = 0;
  float rate = 0;
  std::vector<Callback> onEnd;
};

}  // namespace CorbelEngine

template <>
struct engine::EnumNames<CorbelEngine::TimerType> {
  static constexpr std::array<std::string_view, 2> names = {"Timer", "ProgressBar"};
};
