/*
 * Builds the lookup tables that turn a value held in a std::any into one fixed target type. Flags
 * and numbers have small functions of their own, while vectors, colours, rotations and rectangles
 * go through Components, which spreads the source over four floats from which the target is made.
 * Each table is a function-local static, built on first use, so the returned reference stays valid
 * for later calls. No table lists its own target type, because Convert answers that case before it
 * looks here.
 */
#include "toolkit/editor/value_conversions.h"

namespace CorbelEngine::Utils::conversions {

namespace {

using engine::Quaternion;
using engine::gfx::Color;
using engine::gfx::Rect;

// This form of any_cast throws std::bad_any_cast when the value holds another type, so the
// function belongs only under the key typeid(T).
template <class T>
float AsFloat(const std::any& value) {
  return static_cast<float>(std::any_cast<T>(value));
}

// The vector-like sources, each as its four components (missing ones 0).
template <class Target, class Make>
Table<Target> FromComponents(std::initializer_list<std::type_index> sources, Make make) {
  Table<Target> table;
  for (const std::type_index source : sources) {
    // Each entry captures its own copy of make, because the table outlives this call.
    table.emplace(source, [make](const std::any& value) { return make(Components(value)); });
  }
  return table;
}

}  // namespace

// The pointer form of any_cast gives null on a mismatch, so the types can be tried in turn. A Rect
// at (1, 2) sized 30 by 40 gives (1, 2, 30, 40); a type not tried here, or an empty any, gives
// four zeros.
glm::vec4 Components(const std::any& value) {
  if (const auto* v = std::any_cast<glm::vec2>(&value)) return {v->x, v->y, 0, 0};
  if (const auto* v = std::any_cast<glm::vec3>(&value)) return {v->x, v->y, v->z, 0};
  if (const auto* v = std::any_cast<glm::vec4>(&value)) return *v;
  if (const auto* q = std::any_cast<Quaternion>(&value)) return {q->x, q->y, q->z, q->w};
  if (const auto* c = std::any_cast<Color>(&value)) return {c->r, c->g, c->b, c->a};
  if (const auto* r = std::any_cast<Rect>(&value)) return {r->x, r->y, r->width, r->height};
  return {0, 0, 0, 0};
}

// Anything but zero is true, so 0.5f gives true here although IntConverter turns it into 0.
const Table<bool>& BoolConverter() {
  static const Table<bool> table = {
      {typeid(int), [](const std::any& v) { return std::any_cast<int>(v) != 0; }},
      {typeid(float), [](const std::any& v) { return std::any_cast<float>(v) != 0; }},
      {typeid(std::uint8_t), [](const std::any& v) { return std::any_cast<std::uint8_t>(v) != 0; }},
  };
  return table;
}

// Large whole numbers round to the nearest float: 16777217 becomes 16777216.
const Table<float>& FloatConverter() {
  // A byte reads as its value, as it does for whole numbers.
  static const Table<float> table = {
      {typeid(int), AsFloat<int>},
      {typeid(std::uint8_t), AsFloat<std::uint8_t>},
      {typeid(bool), [](const std::any& v) { return std::any_cast<bool>(v) ? 1.0f : 0.0f; }},
  };
  return table;
}

// The cast drops the fraction towards zero, so 2.9f gives 2 and -2.9f gives -2. The result has to
// fit an int.
const Table<int>& IntConverter() {
  static const Table<int> table = {
      {typeid(float), [](const std::any& v) { return static_cast<int>(std::any_cast<float>(v)); }},
      {typeid(bool), [](const std::any& v) { return std::any_cast<bool>(v) ? 1 : 0; }},
      {typeid(std::uint8_t), [](const std::any& v) { return static_cast<int>(std::any_cast<std::uint8_t>(v)); }},
  };
  return table;
}

const Table<glm::vec2>& Vector2Converter() {
  static const auto table =
      FromComponents<glm::vec2>({typeid(glm::vec3), typeid(glm::vec4), typeid(Quaternion), typeid(Rect), typeid(Color)},
                                [](glm::vec4 c) { return glm::vec2(c.x, c.y); });
  return table;
}

const Table<glm::vec3>& Vector3Converter() {
  static const auto table =
      FromComponents<glm::vec3>({typeid(glm::vec2), typeid(glm::vec4), typeid(Quaternion), typeid(Rect), typeid(Color)},
                                [](glm::vec4 c) { return glm::vec3(c.x, c.y, c.z); });
  return table;
}

const Table<glm::vec4>& Vector4Converter() {
  static const auto table =
      FromComponents<glm::vec4>({typeid(glm::vec2), typeid(glm::vec3), typeid(Quaternion), typeid(Rect), typeid(Color)},
                                [](glm::vec4 c) { return c; });
  return table;
}

// Alpha comes from the fourth component, so a vec2 or vec3 source leaves it 0: (1, 0.5, 0) becomes
// Color{1, 0.5, 0, 0}.
const Table<Color>& ColorConverter() {
  static const auto table = FromComponents<Color>(
      {typeid(glm::vec2), typeid(glm::vec3), typeid(glm::vec4), typeid(Quaternion), typeid(Rect)}, [](glm::vec4 c) {
        return Color{c.x, c.y, c.z, c.w};
      });
  return table;
}

// The constructor takes w first while Components puts it last, hence the reordering: (0, 0, 0, 1)
// becomes Quaternion(1, 0, 0, 0).
const Table<Quaternion>& QuaternionConverter() {
  static const auto table =
      FromComponents<Quaternion>({typeid(glm::vec2), typeid(glm::vec3), typeid(glm::vec4), typeid(Color), typeid(Rect)},
                                 [](glm::vec4 c) { return Quaternion(c.w, c.x, c.y, c.z); });
  return table;
}

// The third and fourth components are read as a size, not as a far corner.
const Table<Rect>& RectConverter() {
  static const auto table = FromComponents<Rect>(
      {typeid(glm::vec2), typeid(glm::vec3), typeid(glm::vec4), typeid(Quaternion), typeid(Color)}, [](glm::vec4 c) {
        return Rect{c.x, c.y, c.z, c.w};
      });
  return table;
}

}  // namespace CorbelEngine::Utils::conversions
