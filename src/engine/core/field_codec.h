/*
 * Converts declared fields from scene input to values, from an original to its clone, and from
 * values to text. The compiler picks a FieldCodec by the field's type, and a type without one does
 * not compile. The single-value codecs here take their text from ValueText and share the Copy of
 * PlainCodec, while the list codec hands each element to the codec of the element type. A failed
 * Parse returns false and leaves a message in error.
 */
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/field_source.h"
#include "engine/core/handle.h"
#include "engine/gfx/color.h"

namespace engine {

// How one type of declared field is read from a scene, copied into a clone and written as text.
// Specialise it for a new kind of field; everything that declares fields then understands it.
template <class V, class Enable = void>
struct FieldCodec;

// Names of an enumeration's values, in order of value from 0; specialise for each declared enum.
template <class E>
struct EnumNames;

namespace codec {
// The result is a view into the argument and must not outlive that text.
std::string_view Trim(std::string_view text);
// Empty items are dropped, so doubled separators do no harm; the items are views into the
// argument.
std::vector<std::string_view> SplitList(std::string_view text);  // commas or blanks
// Succeeds only if the text holds exactly count numbers; out needs room for all of them and may be
// partly written on failure.
bool ParseFloats(std::string_view text, float* out, int count);
// The value text of an input: the attribute, else a child's "value" attribute or text.
std::optional<std::string_view> ValueText(const FieldInput& input);
// Puts the place before the message, or returns the message alone when the input names no place.
std::string Fail(const FieldInput& input, std::string_view message);
}  // namespace codec

// For values that hold no references to other objects: plain assignment is enough and the map goes
// unused.
template <class V>
struct PlainCodec {
  static void Copy(const V& from, V& to, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<bool> : PlainCodec<bool> {
  static constexpr std::string_view kind = "bool";
  static bool Parse(bool& value, const FieldInput& input, const ParseContext&, std::string& error);
  static std::string Format(bool value) { return value ? "true" : "false"; }
};

// The standard trait counts bool as integral, but bool is read as a word by its own codec above.
template <class V>
requires(std::is_integral_v<V> && !std::is_same_v<V, bool>) struct FieldCodec<V> : PlainCodec<V> {
  static constexpr std::string_view kind = "int";
  static bool Parse(V& value, const FieldInput& input, const ParseContext&, std::string& error) {
    auto text = codec::ValueText(input);
    if (!text) return (error = codec::Fail(input, "needs a whole number"), false);
    auto trimmed = codec::Trim(*text);
    // from_chars skips no blanks, hence the trim, and it checks the range of V: "300" fails for an
    // eight-bit field instead of wrapping.
    auto [end, status] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // The end must be reached as well, or "12x" would pass as 12. In that case value already holds
    // 12 although Parse returns false.
    if (status != std::errc() || end != trimmed.data() + trimmed.size()) {
      error = codec::Fail(input, fmt::format("'{}' is no whole number in range", trimmed));
      return false;
    }
    return true;
  }
  static std::string Format(V value) { return std::to_string(value); }
};

template <class V>
requires std::is_floating_point_v<V>
struct FieldCodec<V> : PlainCodec<V> {
  static constexpr std::string_view kind = "float";
  static bool Parse(V& value, const FieldInput& input, const ParseContext&, std::string& error) {
    // Each number is read as a float, so a double field gets float precision too.
    float parsed = 0;
    auto text = codec::ValueText(input);
    if (!text || !codec::ParseFloats(*text, &parsed, 1)) {
      error = codec::Fail(input, "needs a number");
      return false;
    }
    value = static_cast<V>(parsed);
    return true;
  }
  // fmt writes the shortest digits that identify the value, so a float of 0.1 gives "0.1".
  static std::string Format(V value) { return fmt::format("{}", value); }
};

template <>
struct FieldCodec<std::string> : PlainCodec<std::string> {
  static constexpr std::string_view kind = "string";
  static bool Parse(std::string& value, const FieldInput& input, const ParseContext&, std::string& error);
  static std::string Format(const std::string& value) { return value; }
};

template <>
struct FieldCodec<glm::vec2> : PlainCodec<glm::vec2> {
  static constexpr std::string_view kind = "vec2";
  static bool Parse(glm::vec2& value, const FieldInput& input, const ParseContext&, std::string& error);
  static std::string Format(const glm::vec2& value) { return fmt::format("{} {}", value.x, value.y); }
};

template <>
struct FieldCodec<glm::vec3> : PlainCodec<glm::vec3> {
  static constexpr std::string_view kind = "vec3";
  static bool Parse(glm::vec3& value, const FieldInput& input, const ParseContext&, std::string& error);
  static std::string Format(const glm::vec3& value) { return fmt::format("{} {} {}", value.x, value.y, value.z); }
};

template <>
struct FieldCodec<gfx::Color> : PlainCodec<gfx::Color> {
  static constexpr std::string_view kind = "color";
  static bool Parse(gfx::Color& value, const FieldInput& input, const ParseContext&, std::string& error);
  static std::string Format(const gfx::Color& value);
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> : PlainCodec<E> {
  static constexpr std::string_view kind = "enum";
  static bool Parse(E& value, const FieldInput& input, const ParseContext&, std::string& error) {
    auto text = codec::ValueText(input);
    const auto& names = EnumNames<E>::names;
    // The position of the name is the value, so the third name gives 2. The comparison is exact,
    // including case, and a missing text skips the loop and ends in the error below.
    for (std::size_t i = 0; text && i < names.size(); ++i) {
      if (names[i] == codec::Trim(*text)) {
        value = static_cast<E>(i);
        return true;
      }
    }
    error = codec::Fail(input, fmt::format("'{}' is none of: {}", text.value_or(""), fmt::join(names, ", ")));
    return false;
  }
  static std::string Format(E value) {
    auto index = static_cast<std::size_t>(value);
    // A value beyond the names is written as its number, though Parse looks only for names.
    return index < EnumNames<E>::names.size() ? std::string(EnumNames<E>::names[index]) : std::to_string(index);
  }
};

// The declared name of an enumeration's value, or its number when it has none.
template <class E>
requires std::is_enum_v<E> std::string NameOf(E value) { return FieldCodec<E>::Format(value); }

template <class V>
struct FieldCodec<std::vector<V>> {
  static constexpr std::string_view kind = "list";
  // Inline lists are separated by commas or blanks; structured lists are child elements.
  static bool Parse(std::vector<V>& value, const FieldInput& input, const ParseContext& context, std::string& error) {
    // The list read from the scene replaces any default elements instead of adding to them. After
    // a failure the elements read so far remain.
    value.clear();
    if (input.text) {
      // An item ends at a blank or comma, so an element that contains them cannot be given inline:
      // a vec2 would receive a single number and fail. Such lists need child elements.
      for (auto item : codec::SplitList(*input.text)) {
        V element{};
        if (!FieldCodec<V>::Parse(element, FieldInput{item, nullptr, input.where}, context, error)) return false;
        value.push_back(std::move(element));
      }
      return true;
    }
    // Neither text nor element means an empty list, not an error.
    if (input.node == nullptr) return true;
    // Each child becomes an element whatever its tag, and errors name the child's own place.
    for (const FieldNode* child : input.node->Children()) {
      V element{};
      if (!FieldCodec<V>::Parse(element, FieldInput{std::nullopt, child, child->Where()}, context, error)) return false;
      value.push_back(std::move(element));
    }
    return true;
  }
  static void Copy(const std::vector<V>& from, std::vector<V>& to, const CloneMap& map) {
    to.resize(from.size());
    // Goes through the element's codec instead of assigning the whole vector, so that elements
    // holding references can be remapped into the clone.
    for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<V>::Copy(from[i], to[i], map);
  }
  static std::string Format(const std::vector<V>& value) {
    std::string text;
    for (const auto& element : value) {
      if (!text.empty()) text += ", ";
      text += FieldCodec<V>::Format(element);
    }
    return text;
  }
};

}  // namespace engine
