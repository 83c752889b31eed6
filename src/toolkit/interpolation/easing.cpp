/*
 * Turns a progress into a value between two ends, for numbers, vectors, colours, rectangles and
 * rotations. Compound values are split into scalars, each scalar goes through one rule, and the
 * results are put together again. Built-in ease types end in Equation, which picks the engine's
 * family and mode, while a custom curve is sampled and its result placed by a clamped linear
 * blend. Rotations differ: with a curve they go to the engine's own blend. No state is kept
 * between calls.
 */
#include "toolkit/interpolation/easing.h"

#include <algorithm>

#include "engine/tween/ease.h"

namespace CorbelEngine::Interpolations {

namespace {

using engine::gfx::Color;
using engine::gfx::Rect;
using engine::gfx::RectOffset;

// These two bound the types that Equation decodes by arithmetic, so a family added after the
// Bounce entries needs kLastType moved, or it would ease linearly.
constexpr int kFirstFamilyType = static_cast<int>(EaseTypes::QuadIn);
constexpr int kLastType = static_cast<int>(EaseTypes::BounceOutIn);

// The clamp keeps a curve's overshoot within the ends: from 10 to 20, a t of 1.5 gives 20, not 25.
float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

bool IsCustomWithCurve(EaseTypes type, const AnimationCurve& motion) {
  return type == EaseTypes::Custom && static_cast<bool>(motion);
}

// Every component through one scalar rule.
template <class V, class Rule>
V EachComponent(const V& from, const V& to, Rule rule) {
  V value;
  for (glm::length_t i = 0; i < V::length(); ++i) value[i] = rule(from[i], to[i]);
  return value;
}

template <class Rule>
Color EachChannel(const Color& from, const Color& to, Rule rule) {
  // Filled by position, so the order here must match the order of Color's members; the rectangle
  // helpers below rely on the same.
  return {rule(from.r, to.r), rule(from.g, to.g), rule(from.b, to.b), rule(from.a, to.a)};
}

template <class Rule>
Rect EachEdge(const Rect& from, const Rect& to, Rule rule) {
  return {rule(from.x, to.x), rule(from.y, to.y), rule(from.width, to.width), rule(from.height, to.height)};
}

template <class Rule>
RectOffset EachSide(const RectOffset& from, const RectOffset& to, Rule rule) {
  // The rule works on whole numbers here: a float result would be a narrowing conversion, which
  // brace initialisation rejects.
  return {rule(from.left, to.left), rule(from.right, to.right), rule(from.top, to.top), rule(from.bottom, to.bottom)};
}

// The scalar rule of Ease for vectors, colours and rectangles: the curve when one is given, else the
// type's curve, with Custom alone falling back to linear.
auto VectorRule(EaseTypes type, float time, const AnimationCurve& motion) {
  const bool curve = IsCustomWithCurve(type, motion);
  // The curve runs once per rule, and every component shares the sample. The lambda below holds
  // only copies, so it does not depend on the lifetime of motion.
  const float sample = curve ? motion(time) : 0.0f;
  const EaseTypes eased = type == EaseTypes::Custom ? EaseTypes::Linear : type;
  return [curve, sample, eased, time](float from, float to) {
    return curve ? Lerp(from, to, sample) : Easing::Equation(eased, from, to, time);
  };
}

}  // namespace

float Easing::Equation(EaseTypes type, float from, float to, float time) {
  // from + (to - from) can miss `to` by a rounding step, and the ends must be exact.
  if (time >= 1.0f) return to;
  if (time <= 0.0f) return from;
  const int index = static_cast<int>(type);
  auto family = engine::tween::EaseFamily::Linear;
  auto mode = engine::tween::EaseMode::In;
  if (index >= kFirstFamilyType && index <= kLastType) {
    // QuadIn is 2 and each family spans four entries, so CubicOut, which is 7, gives family 1 + 5
    // / 4 = 2 and mode 5 % 4 = 1. The added 1 skips the engine's Linear family. Both casts need
    // the engine's enumerators to keep the same order as EaseTypes.
    family = static_cast<engine::tween::EaseFamily>(1 + (index - kFirstFamilyType) / 4);
    mode = static_cast<engine::tween::EaseMode>((index - kFirstFamilyType) % 4);
  }
  // The engine takes the change rather than the end value, and a duration of 1 lets the progress
  // serve as the time.
  return engine::tween::EaseEquation(family, mode, time, from, to - from, 1.0f);
}

glm::vec2 Easing::Get(EaseTypes type, const glm::vec2& from, const glm::vec2& to, float t) {
  return EachComponent(from, to, [type, t](float a, float b) { return Equation(type, a, b, t); });
}

glm::vec3 Easing::Get(EaseTypes type, const glm::vec3& from, const glm::vec3& to, float t) {
  return EachComponent(from, to, [type, t](float a, float b) { return Equation(type, a, b, t); });
}

glm::vec4 Easing::Get(EaseTypes type, const glm::vec4& from, const glm::vec4& to, float t) {
  return EachComponent(from, to, [type, t](float a, float b) { return Equation(type, a, b, t); });
}

Color Easing::Get(EaseTypes type, const Color& from, const Color& to, float t) {
  return EachChannel(from, to, [type, t](float a, float b) { return Equation(type, a, b, t); });
}

Rect Easing::Get(EaseTypes type, const Rect& from, const Rect& to, float t) {
  return EachEdge(from, to, [type, t](float a, float b) { return Equation(type, a, b, t); });
}

RectOffset Easing::Get(EaseTypes type, const RectOffset& from, const RectOffset& to, float t) {
  // Sides take the int overload of Ease, so each is truncated: 0 to 5 eased linearly at 0.5 gives
  // 2.
  return EachSide(from, to, [type, t](int a, int b) { return Ease(type, a, b, t); });
}

engine::Quaternion Easing::Get(EaseTypes type, const engine::Quaternion& from, const engine::Quaternion& to, float t,
                               RotationModes mode) {
  if (mode == RotationModes::Fast) {
    const glm::vec4 eased = Get(type, glm::vec4(from.x, from.y, from.z, from.w), glm::vec4(to.x, to.y, to.z, to.w), t);
    // The vector holds x, y, z, w, but the quaternion is built with w first.
    return {eased.w, eased.x, eased.y, eased.z};
  }
  // Angles are eased as plain numbers with no wrap to the shorter way round: a linear ease between
  // 350 and 10 is at 180 halfway.
  const glm::vec3 angles = Get(type, engine::rotation::ToEuler(from), engine::rotation::ToEuler(to), t);
  return engine::rotation::FromEuler(angles);
}

float Easing::Ease(EaseTypes type, float from, float to, float time, const AnimationCurve& motion) {
  if (type != EaseTypes::Custom) return Get(type, from, to, time);
  // Without a curve the result is the end at any progress, even 0, unlike the vector overloads,
  // which go linear.
  return motion ? Lerp(from, to, motion(time)) : to;
}

int Easing::Ease(EaseTypes type, int from, int to, float time, const AnimationCurve& motion) {
  // Ends up to 2^24 in magnitude pass through float exactly; larger ones may be rounded.
  return static_cast<int>(Ease(type, static_cast<float>(from), static_cast<float>(to), time, motion));
}

glm::vec2 Easing::Ease(EaseTypes type, const glm::vec2& from, const glm::vec2& to, float time,
                       const AnimationCurve& motion) {
  return EachComponent(from, to, VectorRule(type, time, motion));
}

glm::vec3 Easing::Ease(EaseTypes type, const glm::vec3& from, const glm::vec3& to, float time,
                       const AnimationCurve& motion) {
  return EachComponent(from, to, VectorRule(type, time, motion));
}

glm::vec4 Easing::Ease(EaseTypes type, const glm::vec4& from, const glm::vec4& to, float time,
                       const AnimationCurve& motion) {
  return EachComponent(from, to, VectorRule(type, time, motion));
}

Color Easing::Ease(EaseTypes type, const Color& from, const Color& to, float time, const AnimationCurve& motion) {
  return EachChannel(from, to, VectorRule(type, time, motion));
}

Rect Easing::Ease(EaseTypes type, const Rect& from, const Rect& to, float time, const AnimationCurve& motion) {
  return EachEdge(from, to, VectorRule(type, time, motion));
}

RectOffset Easing::Ease(EaseTypes type, const RectOffset& from, const RectOffset& to, float time,
                        const AnimationCurve& motion) {
  const auto rule = VectorRule(type, time, motion);
  // The rule is built on floats, so each side is converted and its result truncated: 1 to 4 at a
  // curve sample of 0.5 is 2.5, stored as 2.
  return EachSide(
      from, to, [&rule](int a, int b) { return static_cast<int>(rule(static_cast<float>(a), static_cast<float>(b))); });
}

engine::Quaternion Easing::Ease(EaseTypes type, const engine::Quaternion& from, const engine::Quaternion& to,
                                float time, const AnimationCurve& motion, RotationModes mode) {
  // A curve bypasses the rotation mode, and its sample is passed on without the clamp that the
  // scalar blend applies.
  if (IsCustomWithCurve(type, motion)) return engine::rotation::Lerp(from, to, motion(time));
  return Get(type == EaseTypes::Custom ? EaseTypes::Linear : type, from, to, time, mode);
}

DoubleColor Easing::Ease(EaseTypes type, const DoubleColor& from, const DoubleColor& to, float time,
                         const AnimationCurve& motion) {
  // Each colour is a separate call, so a custom curve runs twice per value and should give the
  // same answer for the same progress.
  return {Ease(type, from.first, to.first, time, motion), Ease(type, from.second, to.second, time, motion)};
}

}  // namespace CorbelEngine::Interpolations
