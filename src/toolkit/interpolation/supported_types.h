#pragma once

#include <type_traits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/gfx/color.h"
#include "engine/gfx/rect.h"
#include "engine/gfx/rect_offset.h"
#include "engine/math/rotation.h"

namespace CorbelEngine::Interpolations {

// The value types an interpolation moves. Any other is refused when the program is built, not when
// it runs.
template <class T>
concept SupportedType = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, glm::vec2> ||
    std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4> || std::is_same_v<T, engine::Quaternion> ||
    std::is_same_v<T, engine::gfx::Color> || std::is_same_v<T, engine::gfx::Rect> ||
    std::is_same_v<T, engine::gfx::RectOffset>;

}  // namespace CorbelEngine::Interpolations
