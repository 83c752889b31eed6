/*
 * Computes eased values from an in-curve per family. Equation splits an Ease into family and mode,
 * and EaseEquation builds the out, in-out and out-in forms by mirroring and halving EaseCurve.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine::tween {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// With this value the Back in-curve dips to about -0.1 near x = 0.42 before it rises to 1.
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas that meet at height 1. The later ones bottom out at 0.75, 0.9375 and 0.984375, so
// each bounce is smaller than the last.
float BounceOut(float y) {
  constexpr float kFactor = 7.5625f;
  if (y < 1.0f / 2.75f) return kFactor * y * y;
  if (y < 2.0f / 2.75f) {
    y -= 1.5f / 2.75f;
    return kFactor * y * y + 0.75f;
  }
  if (y < 2.5f / 2.75f) {
    y -= 2.25f / 2.75f;
    return kFactor * y * y + 0.9375f;
  }
  y -= 2.625f / 2.75f;
  return kFactor * y * y + 0.984375f;
}

// At x = 1 the sine's argument is a quarter period below zero, which makes the result 1. The
// duration cancels out of the phase.
float Elastic(float x, float d) {
  const float period = 0.3f * d;
  const float shift = period / 4.0f;
  const float u = x - 1.0f;
  return -(std::pow(2.0f, 10.0f * u) * std::sin((u * d - shift) * (2.0f * kPi) / period));
}

// Values outside the list (from a toolkit's wider numbering) ease linearly.
bool IsFamilyEase(int index) { return index > 0 && index <= static_cast<int>(Ease::OutInBounce); }

}  // namespace

// InOutCubic is 7: the family is 1 + 6 / 4 = 2, Cubic, and ModeOf gives 6 % 4 = 2, InOut. EaseOf
// reverses it with 1 + 4 * 1 + 2 = 7.
EaseFamily FamilyOf(Ease ease) {
  const int index = static_cast<int>(ease);
  return IsFamilyEase(index) ? static_cast<EaseFamily>(1 + (index - 1) / 4) : EaseFamily::Linear;
}

EaseMode ModeOf(Ease ease) {
  const int index = static_cast<int>(ease);
  return IsFamilyEase(index) ? static_cast<EaseMode>((index - 1) % 4) : EaseMode::In;
}

Ease EaseOf(EaseFamily family, EaseMode mode) {
  if (family == EaseFamily::Linear) return Ease::Linear;
  return static_cast<Ease>(1 + 4 * (static_cast<int>(family) - 1) + static_cast<int>(mode));
}

// Expects t within 0 to d; beyond d, Circ would take the root of a negative number.
float EaseCurve(EaseFamily family, float t, float d) {
  const float x = t / d;
  switch (family) {
    case EaseFamily::Linear:
      return x;
    case EaseFamily::Quad:
      return x * x;
    case EaseFamily::Cubic:
      return x * x * x;
    case EaseFamily::Quart:
      return x * x * x * x;
    case EaseFamily::Quint:
      return x * x * x * x * x;
    case EaseFamily::Sine:
      return 1.0f - std::cos(x * (kPi / 2.0f));
    case EaseFamily::Expo:
      return std::pow(2.0f, 10.0f * (x - 1.0f));
    case EaseFamily::Circ:
      return -(std::sqrt(1.0f - x * x) - 1.0f);
    case EaseFamily::Elastic:
      return Elastic(x, d);
    case EaseFamily::Back:
      return x * x * ((kBackOvershoot + 1.0f) * x - kBackOvershoot);
    case EaseFamily::Bounce:
      return 1.0f - BounceOut((d - t) / d);
  }
  return x;
}

float EaseEquation(EaseFamily family, EaseMode mode, float t, float b, float c, float d) {
  // Tested first, so a zero duration at time 0 gives the end value and never divides by zero. The
  // end tests also hide that Expo starts at about 0.001, not 0.
  if (t >= d) return b + c;
  if (t <= 0) return b;
  const float half = c / 2.0f;
  switch (mode) {
    case EaseMode::In:
      return b + c * EaseCurve(family, t, d);
    case EaseMode::Out:
      return b + c - c * EaseCurve(family, d - t, d);
    case EaseMode::InOut:
      // For Quad from 0 to 1, t = 0.25 runs the in-curve at 0.5 over half the change and gives
      // 0.125; t = 0.75 gives 0.875.
      return t < d / 2 ? EaseEquation(family, EaseMode::In, 2 * t, b, half, d)
                       : EaseEquation(family, EaseMode::Out, 2 * t - d, b + half, half, d);
    case EaseMode::OutIn:
      return t < d / 2 ? EaseEquation(family, EaseMode::Out, 2 * t, b, half, d)
                       : EaseEquation(family, EaseMode::In, 2 * t - d, b + half, half, d);
  }
  return b + c * EaseCurve(family, t, d);
}

float Equation(Ease ease, float from, float to, float progress) {
  // Returning `to` itself avoids the rounding in from + (to - from).
  if (progress >= 1.0f) return to;
  if (progress <= 0.0f) return from;
  return EaseEquation(FamilyOf(ease), ModeOf(ease), progress, from, to - from, 1.0f);
}

}  // namespace engine::tween
