/*
 * Declares the conversion tables and defines ReflectionUtils::Convert on top of them. Convert
 * first tries the target's own type, then lets TableOf pick the target's table at compile time and
 * looks up the value's runtime type in it. The template is only declared in reflection_utils.h, so
 * code that calls Convert needs this header.
 */
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/gfx/color.h"
#include "engine/gfx/rect.h"
#include "engine/math/rotation.h"
#include "toolkit/editor/reflection_utils.h"

namespace CorbelEngine::Utils {

// The inspector's conversion tables: each target accepts its own type and the sources listed in its
// table, exactly those types.
namespace conversions {

// The key is the exact type inside the any, and the function stored under it may rely on that when
// it casts.
template <class Target>
using Table = std::unordered_map<std::type_index, std::function<Target(const std::any&)>>;

// Four floats in a fixed order, the common form of every vector-like value.
glm::vec4 Components(const std::any& value);
const Table<bool>& BoolConverter();
const Table<float>& FloatConverter();
const Table<int>& IntConverter();
const Table<glm::vec2>& Vector2Converter();
const Table<glm::vec3>& Vector3Converter();
const Table<glm::vec4>& Vector4Converter();
const Table<engine::gfx::Color>& ColorConverter();
const Table<engine::Quaternion>& QuaternionConverter();
const Table<engine::gfx::Rect>& RectConverter();

// The branches return different table types, so they must be if constexpr: the ones that don't
// match are discarded and never have to convert. Target must be one of the types listed, and a new
// target needs both a table and a branch here.
template <class Target>
const Table<Target>& TableOf() {
  if constexpr (std::is_same_v<Target, bool>) return BoolConverter();
  if constexpr (std::is_same_v<Target, float>) return FloatConverter();
  if constexpr (std::is_same_v<Target, int>) return IntConverter();
  if constexpr (std::is_same_v<Target, glm::vec2>) return Vector2Converter();
  if constexpr (std::is_same_v<Target, glm::vec3>) return Vector3Converter();
  if constexpr (std::is_same_v<Target, glm::vec4>) return Vector4Converter();
  if constexpr (std::is_same_v<Target, engine::gfx::Color>) return ColorConverter();
  if constexpr (std::is_same_v<Target, engine::Quaternion>) return QuaternionConverter();
  if constexpr (std::is_same_v<Target, engine::gfx::Rect>) return RectConverter();
}

}  // namespace conversions

// Returns nullopt when the table lacks the source type. A double is not widened or narrowed on the
// way, so Convert<float> of an any holding a double gives nullopt, and so does an empty any.
template <class Target>
std::optional<Target> ReflectionUtils::Convert(const std::any& value) {
  if (const Target* same = std::any_cast<Target>(&value)) return *same;
  const auto& table = conversions::TableOf<Target>();
  auto found = table.find(value.type());
  if (found == table.end()) return std::nullopt;
  return found->second(value);
}

}  // namespace CorbelEngine::Utils
