#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/field_codec.h"

namespace engine::tween {

// The standard ease curves: each family is one in-curve, turned into out, in-out and out-in by a fixed
// composition, so the in-out of every family (elastic and back included) has no period or overshoot of
// its own. All arithmetic is single precision.
enum class EaseFamily : std::uint8_t { Linear, Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic, Back, Bounce };
enum class EaseMode : std::uint8_t { In, Out, InOut, OutIn };

// Linear, then every other family in the order above with its four modes: 1 + 4 * (family - 1) + mode.
enum class Ease : std::uint8_t {
  // clang-format off
  Linear,
  InQuad, OutQuad, InOutQuad, OutInQuad,
  InCubic, OutCubic, InOutCubic, OutInCubic,
  InQuart, OutQuart, InOutQuart, OutInQuart,
  InQuint, OutQuint, InOutQuint, OutInQuint,
  InSine, OutSine, InOutSine, OutInSine,
  InExpo, OutExpo, InOutExpo, OutInExpo,
  InCirc, OutCirc, InOutCirc, OutInCirc,
  InElastic, OutElastic, InOutElastic, OutInElastic,
  InBack, OutBack, InOutBack, OutInBack,
  InBounce, OutBounce, InOutBounce, OutInBounce,
  // clang-format on
};

EaseFamily FamilyOf(Ease ease);
EaseMode ModeOf(Ease ease);
Ease EaseOf(EaseFamily family, EaseMode mode);

// The family's in-curve F(t, d) at elapsed time t of duration d.
float EaseCurve(EaseFamily family, float t, float d);
// The value at time t of a change c from b over duration d; at or past d exactly b + c, at or before 0
// exactly b.
float EaseEquation(EaseFamily family, EaseMode mode, float t, float b, float c, float d);
// From `from` to `to` at progress 0..1; progress at or past the ends gives the ends exactly.
float Equation(Ease ease, float from, float to, float progress);

}  // namespace engine::tween

template <>
struct engine::EnumNames<engine::tween::Ease> {
  static constexpr std::array<std::string_view, 41> names = {
      "Linear",     "InQuad",     "OutQuad",    "InOutQuad",    "OutInQuad",    "InCubic",    "OutCubic",
      "InOutCubic", "OutInCubic", "InQuart",    "OutQuart",     "InOutQuart",   "OutInQuart", "InQuint",
      "OutQuint",   "InOutQuint", "OutInQuint", "InSine",       "OutSine",      "InOutSine",  "OutInSine",
      "InExpo",     "OutExpo",    "InOutExpo",  "OutInExpo",    "InCirc",       "OutCirc",    "InOutCirc",
      "OutInCirc",  "InElastic",  "OutElastic", "InOutElastic", "OutInElastic", "InBack",     "OutBack",
      "InOutBack",  "OutInBack",  "InBounce",   "OutBounce",    "InOutBounce",  "OutInBounce"};
};
