#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/field_codec.h"

namespace CorbelEngine::Interpolations {

// Linear, a caller's own curve, then ten families of four modes each: 2 + 4 * family + mode.
enum class EaseTypes : std::int32_t {
  // clang-format off
  Linear, Custom,
  QuadIn, QuadOut, QuadInOut, QuadOutIn,
  CubicIn, CubicOut, CubicInOut, CubicOutIn,
  QuartIn, QuartOut, QuartInOut, QuartOutIn,
  QuintIn, QuintOut, QuintInOut, QuintOutIn,
  SineIn, SineOut, SineInOut, SineOutIn,
  ExpoIn, ExpoOut, ExpoInOut, ExpoOutIn,
  CircIn, CircOut, CircInOut, CircOutIn,
  ElasticIn, ElasticOut, ElasticInOut, ElasticOutIn,
  BackIn, BackOut, BackInOut, BackOutIn,
  BounceIn, BounceOut, BounceInOut, BounceOutIn,
  // clang-format on
};

// Fast eases a rotation's four components apart; Around360 eases its Euler angles.
enum class RotationModes : std::int32_t { Fast, Around360 };

// A caller's ease: progress in, eased progress out (0 at the start, 1 at the end, any value between or
// beyond). Empty when none is given.
using AnimationCurve = std::function<float(float)>;

}  // namespace CorbelEngine::Interpolations

template <>
struct engine::EnumNames<CorbelEngine::Interpolations::EaseTypes> {
  static constexpr std::array<std::string_view, 42> names = {
      "Linear",    "Custom",     "QuadIn",     "QuadOut",    "QuadInOut",    "QuadOutIn",    "CubicIn",
      "CubicOut",  "CubicInOut", "CubicOutIn", "QuartIn",    "QuartOut",     "QuartInOut",   "QuartOutIn",
      "QuintIn",   "QuintOut",   "QuintInOut", "QuintOutIn", "SineIn",       "SineOut",      "SineInOut",
      "SineOutIn", "ExpoIn",     "ExpoOut",    "ExpoInOut",  "ExpoOutIn",    "CircIn",       "CircOut",
      "CircInOut", "CircOutIn",  "ElasticIn",  "ElasticOut", "ElasticInOut", "ElasticOutIn", "BackIn",
      "BackOut",   "BackInOut",  "BackOutIn",  "BounceIn",   "BounceOut",    "BounceInOut",  "BounceOutIn"};
};

template <>
struct engine::EnumNames<CorbelEngine::Interpolations::RotationModes> {
  static constexpr std::array<std::string_view, 2> names = {"Fast", "Around360"};
};
