/*
 * Sets a label's number at once or counts up to it, with the shared _target telling each running
 * count whether it is still wanted.
 */
#include "app/lobby/balance_counter.h"

#include <utility>

#include "engine/tween/object_tweens.h"
#include "match/widgets/smooth_incrementer.h"
#include "toolbox/util/misc_utility.h"

namespace app {

namespace {

constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.25f;

}  // namespace

void BalanceCounter::Bind(engine::Handle<engine::ui::Label> label, PlaySound playSound, Format format) {
  _label = std::move(label);
  _playSound = std::move(playSound);
  _format = format ? std::move(format) : Format(&MiscUtility::ConvertToCurrencyStringFrom10K);
}

void BalanceCounter::Set(std::int64_t amount, bool smooth, Done onComplete) {
  // A direct set also changes the target, which makes a running count to another amount stale.
  if (!smooth) {
    *_target = amount;
    if (_label) _label->SetText(_format(amount));
    if (onComplete) onComplete();
    return;
  }
  // Repeating the current target gives no pulse, no sound and no onComplete call.
  if (amount == *_target) return;
  // The count starts from the previous request's target, not from the number on display.
  const std::int64_t start = *_target;
  *_target = amount;
  Pulse(_label, kPulseScale);
  if (_playSound) _playSound();
  std::weak_ptr<std::int64_t> latest = _target;
  // If 150 is requested during a count to 100, the older count finds 150 in the target and stops.
  auto stillLatest = [latest, amount] {
    auto target = latest.lock();
    return target && *target == amount;
  };
  // The label is held by handle: the count may run on after the screen is gone.
  auto step = [label = _label, format = _format, amount, done = std::move(onComplete)](std::int64_t value) {
    if (label) label->SetText(format(value));
    // Only the step that lands on the amount shrinks the label back and reports completion.
    if (value != amount) return;
    Pulse(label, 1.0f);
    if (done) done();
  };
  Kestrune::Tumbleyard::UI::SmoothIncrementer::Do<std::int64_t>(std::move(step), start, amount, std::move(stillLatest));
}

void BalanceCounter::Pulse(const engine::Handle<engine::ui::Label>& label, float scale) {
  if (!label) return;
  engine::tween::ScaleTo(label->Owner(), {scale, scale, 1.0f}, kPulseSeconds)->SetEase(engine::tween::Ease::Linear);
}

}  // namespace app
