#pragma once

#include <string>
#include <string_view>

#include "engine/core/rect_transform.h"

namespace engine {

// An object's rectangle as a scene writes it: anchors="minX minY maxX maxY" (or "x y" for a point),
// pivot="x y", position="x y", size="w h" (beyond the anchors' span), scale="x y [z]", rotation="deg".
bool IsRectAttribute(std::string_view name);
// False, with what is wrong, when the value does not fit the attribute.
bool ApplyRectAttribute(RectTransform& rect, std::string_view name, std::string_view value, std::string& what);

}  // namespace engine
