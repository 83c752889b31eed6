/*
 * Runs a timer as a routine that raises progress from 0 to 1 over the duration and has
 * ShowProgress update the bar, the label and remainingTime on each frame. Reverse only swaps the
 * ends of the fill; progress itself still rises. Once progress reaches 1, Run calls the onEnd
 * callbacks, and automatic restarting is simply one of these, added in Awake.
 */
#include "toolkit/components/timer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "toolkit/editor/inspector_attributes.h"

namespace CorbelEngine {

namespace {

using Attributes::AccordionAttribute;
using Attributes::MessageAttribute;
using Attributes::MessageTypes;

MessageAttribute Info(const char* text) { return {text, MessageTypes::Info}; }

constexpr float kEndsColorAt = 0.75f;
constexpr float kPercent = 100;

}  // namespace

void Timer::Describe(engine::TypeBuilder<Timer>& t) {
  const AccordionAttribute parameters("Parameters");
  const AccordionAttribute options("Options");
  // Refers to the field by its name as a string, so it must match the name given to changeColor
  // below.
  const Attributes::VisibleIfAttribute whileChangingColor("changeColor", Attributes::MemberTypes::Field);
  t.TypeAttribute(Attributes::OverrideInspectorAttribute{})
      .Field("__help__", &Timer::help_)
      .Attribute(Attributes::CorbelHeaderAttribute{})
      .Field("type", &Timer::type)
      .Attribute(parameters)
      .Attribute(Info("Timer -> The label will display the remaining time in timer format [15, 14, 13 ..., 0]\n"
                      "ProgressBar -> The label will display the remaining time in percentage format[0%, 5% ..., "
                      "100%]"))
      .Field("progressBar", &Timer::progressBar)
      .Attribute(parameters)
      .Attribute(Info("The image to use as progress bar (must have the field ImageType sets to ImageType.Filled)"))
      .Field("label", &Timer::label)
      .Attribute(parameters)
      .Attribute(Info("The label which displays the remaining time"))
      .Field("maxValue", &Timer::maxValue)
      .Attribute(parameters)
      .Attribute(Info("The duration of the timer"))
      .Field("reverse", &Timer::reverse)
      .Attribute(options)
      .Attribute(Attributes::SpaceAttribute(5))
      .Attribute(Info("from duration to 0 instead of to duration "))
      .Field("startOnAwake", &Timer::startOnAwake)
      .Attribute(options)
      .Attribute(Info("Starts the timer when the script is initialized"))
      .Field("autoRestart", &Timer::autoRestart)
      .Attribute(options)
      .Attribute(Info("Auto restarts the timer at the end"))
      .Field("changeColor", &Timer::changeColor)
      .Attribute(options)
      .Attribute(Info("Changes the color of the timer at 75%"))
      .Field("startsColor", &Timer::startsColor)
      .Attribute(options)
      .Attribute(Info("The starts color of the timer"))
      .Attribute(whileChangingColor)
      .Field("endsColor", &Timer::endsColor)
      .Attribute(options)
      .Attribute(Info("The color of the timer at 75%"))
      .Attribute(whileChangingColor)
      .Handler("StartTimer", &Timer::StartTimer)
      .Handler("StopTimer", &Timer::StopTimer)
      .Handler("RestartTimer", &Timer::RestartTimer)
      .Handler("PauseTimer", &Timer::PauseTimer)
      .Handler("ResumeTimer", &Timer::ResumeTimer);
}

Timer& Timer::NewTimer(engine::ui::Image* progress, float maxValue, bool reverse) {
  Timer& timer = engine::Runtime::Current().CreateObject("Timer").AddComponent<Timer>();
  timer.progressBar = progress;
  timer.label = nullptr;
  timer.maxValue = maxValue;
  timer.onEnd.clear();
  timer.reverse = reverse;
  return timer;
}

Timer& Timer::NewTimer(engine::ui::Image* progress, float maxValue, engine::ui::Label* label, bool reverse) {
  Timer& timer = NewTimer(progress, maxValue, reverse);
  timer.label = label;
  return timer;
}

Timer& Timer::NewTimer(engine::ui::Image* progress, float maxValue, engine::ui::Label* label, Callback callback,
                       bool reverse) {
  Timer& timer = NewTimer(progress, maxValue, label, reverse);
  // Has to follow the shorter overload, which empties onEnd.
  timer.onEnd.push_back(std::move(callback));
  return timer;
}

// During a run, a new start colour waits for the next run, while the end colour is read on each
// frame from 75% on.
void Timer::SetChangeColor(bool change, engine::gfx::Color starts, engine::gfx::Color ends) {
  changeColor = change;
  startsColor = starts;
  endsColor = ends;
}

void Timer::RestartTimer() {
  // An older run left going would keep writing to the same bar and label beside the new one.
  StopAllRoutines();
  ResetTimer();
  StartTimer();
}

// With a duration of 10, reverse starts from a full bar and the label "10"; otherwise the bar is
// empty and the label "0".
void Timer::ResetTimer() {
  if (engine::ui::Image* bar = progressBar.Get()) bar->SetFillAmount(reverse ? 1 : 0);
  remainingTime = reverse ? maxValue : 0;
  if (engine::ui::Label* text = label.Get()) text->SetText(reverse ? fmt::format("{}", maxValue) : "0");
}

// A run already under way keeps the rate worked out from the old duration, as only Run computes
// it.
void Timer::ResetTimer(float value) {
  maxValue = value;
  ResetTimer();
}

void Timer::Awake() {
  if (engine::ui::Label* text = label.Get()) text->SetText(reverse ? fmt::format("{}", maxValue) : "0");
  if (engine::ui::Image* bar = progressBar.Get()) {
    // The fill amount shows only on an image of the Filled type, so other types are switched over.
    if (bar->Type() != engine::ui::ImageType::Filled) bar->SetType(engine::ui::ImageType::Filled);
    bar->SetFillAmount(reverse ? 1 : 0);
  }
  if (startOnAwake) {
    if (autoRestart) onEnd.emplace_back([this] { RestartTimer(); });
    StartTimer();
  }
}

void Timer::ShowProgress(float progress, float from, float to) {
  // In reverse with a duration of 10, progress 0.25 gives a fill of 0.75 and a remaining time of
  // 7, since 7.5 is cut to whole units. Clamping keeps the fill within its ends when the last step
  // overshoots.
  const float fill = from + (to - from) * std::clamp(progress, 0.0f, 1.0f);
  engine::ui::Image* bar = progressBar.Get();
  if (bar != nullptr) bar->SetFillAmount(fill);
  remainingTime = std::trunc(fill * maxValue);
  // Tested on progress and not on the fill, so in reverse the colour changes when the bar is down
  // to a quarter.
  if (progress >= kEndsColorAt && changeColor && bar != nullptr) bar->SetColor(endsColor);
  engine::ui::Label* text = label.Get();
  if (text == nullptr) return;
  if (type == TimerType::ProgressBar) {
    // The last step can carry the progress past 1; the label stops at 100 %.
    const float percent = std::trunc(std::min(progress, 1.0f) * kPercent);
    text->SetText(fmt::format("{}%", percent));
  } else {
    text->SetText(fmt::format("{}", remainingTime));
  }
}

engine::Routine Timer::Run() {
  if (changeColor) {
    if (engine::ui::Image* bar = progressBar.Get()) bar->SetColor(startsColor);
  }
  const float from = reverse ? 1.0f : 0.0f;
  const float to = reverse ? 0.0f : 1.0f;
  float progress = 0;
  // The share of the run done per second: a duration of 4 gives 0.25, so a frame of 0.5 seconds
  // adds 0.125. The loop reads it on each pass, so a change takes effect during the run.
  rate = maxValue > 0 ? 1 / maxValue : 0;
  if (maxValue <= 0) {
    // No duration: the run ends at once, with the bar at its end.
    progress = 1;
    ShowProgress(progress, from, to);
  }
  const engine::Time* time = &GetRuntime().GetTime();
  while (progress < 1) {
    progress += rate * time->deltaTime;
    ShowProgress(progress, from, to);
    // The wait comes after drawing, so the finished bar and label stand for one frame before the
    // callbacks run.
    co_await engine::NextFrame();
  }
  // Walks a copy, because a callback may add to or clear onEnd, which would invalidate a loop over
  // the list itself.
  const auto ending = onEnd;
  for (const auto& callback : ending) {
    if (callback) callback();
  }
}

}  // namespace CorbelEngine
