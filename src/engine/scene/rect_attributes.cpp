/*
 * Recognises the attributes that describe an object's rectangle and parses their text into calls
 * on the RectTransform. Callers ask IsRectAttribute first, then ApplyRectAttribute, which changes
 * the rectangle only once the value has parsed. On a mismatch it fills in the reason, without a
 * place, which the caller adds.
 */
#include "engine/scene/rect_attributes.h"

#include <array>

#include "engine/core/field_codec.h"

namespace engine {

namespace {
// The last branch of ApplyRectAttribute accepts whatever name it is given, so a name added here
// needs its own handling there, or its value is parsed and dropped.
constexpr std::array<std::string_view, 7> kNames{"anchors", "pivot",    "position",     "size",
                                                 "scale",   "rotation", "keepDirection"};

bool Fail(std::string& what, std::string_view name, std::string_view form, std::string_view value) {
  what = std::string(name) + "=\"" + std::string(value) + "\" is not " + std::string(form);
  return false;
}
}  // namespace

bool IsRectAttribute(std::string_view name) {
  for (auto known : kNames) {
    if (known == name) return true;
  }
  return false;
}

bool ApplyRectAttribute(RectTransform& rect, std::string_view name, std::string_view value, std::string& what) {
  float n[4];
  if (name == "anchors") {
    // The longer form is tried first: "0.5 1" fails as four numbers, then puts both anchor corners
    // at (0.5, 1).
    if (codec::ParseFloats(value, n, 4)) {
      rect.SetAnchors({n[0], n[1]}, {n[2], n[3]});
    } else if (codec::ParseFloats(value, n, 2)) {
      rect.SetAnchors({n[0], n[1]}, {n[0], n[1]});
    } else {
      return Fail(what, name, "two or four numbers", value);
    }
  } else if (name == "scale") {
    if (codec::ParseFloats(value, n, 3)) {
      rect.SetLocalScale({n[0], n[1], n[2]});
    } else if (codec::ParseFloats(value, n, 2)) {
      // Two numbers leave depth unscaled: "2 3" becomes (2, 3, 1).
      rect.SetLocalScale({n[0], n[1], 1});
    } else {
      return Fail(what, name, "two or three numbers", value);
    }
  } else if (name == "keepDirection") {
    if (value != "true" && value != "false") return Fail(what, name, "true or false", value);
    rect.SetKeepsDirection(value == "true");
  } else if (name == "rotation") {
    if (!codec::ParseFloats(value, n, 1)) return Fail(what, name, "a number", value);
    rect.SetRotation(n[0]);
  } else {
    if (!codec::ParseFloats(value, n, 2)) return Fail(what, name, "two numbers", value);
    if (name == "pivot") rect.SetPivot({n[0], n[1]});
    if (name == "position") rect.SetAnchoredPosition({n[0], n[1]});
    if (name == "size") rect.SetSizeDelta({n[0], n[1]});
  }
  return true;
}

}  // namespace engine
