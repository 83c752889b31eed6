#pragma once

#include <functional>
#include <utility>

#include "engine/tween/ease_values.h"
#include "engine/tween/tween.h"

namespace engine::tween {

// Moves one value, read and written through the caller's getter and setter, from its start (the value
// read when the tween first moves, unless given) to an end, or by a change when relative.
template <class V>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(const V&)>;

  ValueTween(Getter getter, Setter setter, V end, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  ValueTween& From(V start) {
    start_ = start;
    hasStart_ = true;
    return *this;
  }
  ValueTween& SetRelative(bool relative) {
    relative_ = relative;
    return *this;
  }
  const V& StartValue() const { return start_; }
  const V& EndValue() const { return relative_ && !captured_ ? end_ : target_; }

 protected:
  void Startup() override {
    if (!hasStart_ && getter_) start_ = getter_();
    target_ = relative_ ? start_ + end_ : end_;
    captured_ = true;
  }
  void Render(float progress, double, bool) override {
    if (setter_) setter_(progress >= 1.0f ? target_ : EaseValue(GetEase(), start_, target_, progress));
  }

 private:
  Getter getter_;
  Setter setter_;
  V start_{};
  V end_;
  V target_{};
  bool hasStart_ = false;
  bool relative_ = false;
  bool captured_ = false;
};

// A brief shake of a value about where it was when the punch began, to which it returns: out by
// `strength`, then back and forth `vibrato` times, fading; `elasticity` (0..1) is how far it swings
// past the start on the way back.
template <class V>
class PunchTween final : public Tween {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(const V&)>;

  PunchTween(Getter getter, Setter setter, V strength, float duration, int vibrato, float elasticity)
      : Tween(duration),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        strength_(strength),
        vibrato_(vibrato < 1 ? 1 : vibrato),
        elasticity_(elasticity) {
    SetEase(Ease::Linear);
  }

 protected:
  void Startup() override {
    if (getter_) start_ = getter_();
  }
  void Render(float progress, double, bool) override;

 private:
  Getter getter_;
  Setter setter_;
  V strength_;
  int vibrato_;
  float elasticity_;
  V start_{};
};

float PunchShape(float progress, int vibrato, float elasticity);

template <class V>
void PunchTween<V>::Render(float progress, double, bool) {
  if (!setter_) return;
  if (progress >= 1.0f || progress <= 0.0f) {
    setter_(start_);
    return;
  }
  const float eased = Equation(GetEase(), 0.0f, 1.0f, progress);
  setter_(start_ + strength_ * PunchShape(eased, vibrato_, elasticity_));
}

}  // namespace engine::tween
