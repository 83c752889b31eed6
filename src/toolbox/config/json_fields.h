/*
 * Provides checked reading of JSON members into typed fields. The public methods find a member by
 * key, and the Convert overload chosen by the field's type checks and stores its value. Nested
 * objects and lists of records go to a reader supplied by the caller, which normally uses the same
 * JsonFields, so a failure deep inside is visible at the top. A caller can therefore make many
 * reads in a row and test Ok() once.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "toolbox/util/strings_extensions.h"

namespace Kestrune::Tumbleyard {

// Member order is kept: the regions are listed as the file lists them.
using Json = nlohmann::ordered_json;

// Reads typed members out of JSON objects. An absent or null member keeps the field's default; a
// member of the wrong type or out of range fails the whole read and names the key.
class JsonFields {
 public:
  // An empty error_ stands for success, so every failure must store a message that is not empty.
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

  // Convert writes the field after its checks have passed, so a refused value leaves the field
  // unchanged.
  template <class T>
  void Read(const Json& object, const char* key, T& field) {
    if (!Ok()) return;
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    if (!Convert(*found, field)) error_ = std::string("\"") + key + "\" has the wrong type or range";
  }

  // Calls read(object, field) for a member that must be an object.
  template <class T, class Reader>
  void ReadObject(const Json& object, const char* key, T& field, Reader read) {
    if (!Ok()) return;
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    if (!found->is_object()) {
      error_ = std::string("\"") + key + "\" is not an object";
      return;
    }
    read(*found, field);
  }

  // A list of records read by read(element, record).
  template <class T, class Reader>
  void ReadList(const Json& object, const char* key, std::vector<T>& field, Reader read) {
    if (!Ok()) return;
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    if (!found->is_array()) {
      error_ = std::string("\"") + key + "\" is not a list";
      return;
    }
    // Collected apart from the field, so an element that is not an object leaves the old list in
    // place.
    std::vector<T> items;
    for (const auto& element : *found) {
      if (!element.is_object()) {
        error_ = std::string("\"") + key + "\" holds an element that is not an object";
        return;
      }
      // Each record starts from T's defaults, and members missing from the element keep them.
      read(element, items.emplace_back());
    }
    field = std::move(items);
  }

 private:
  static bool Convert(const Json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
  }
  static bool Convert(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
  }
  // Excludes bool, which has its own overload, so true is not taken for 1 nor 1 for true.
  template <std::integral I>
  requires(!std::same_as<I, bool>) static bool Convert(const Json& value, I& out) {
    // The parser stores integers without a minus sign as unsigned. For a 32-bit signed field,
    // 3000000000 comes here and is refused because it exceeds 2147483647; -5 goes on to the signed
    // branch. A number written as 5.0 is a floating value and fails both.
    if (value.is_number_unsigned()) {
      auto number = value.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return false;
      out = static_cast<I>(number);
      return true;
    }
    if (!value.is_number_integer()) return false;
    auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<I>::min() || number > std::numeric_limits<I>::max()) return false;
    out = static_cast<I>(number);
    return true;
  }
  static bool Convert(const Json& value, float& out) {
    if (!value.is_number()) return false;
    auto number = value.get<double>();
    // The check is made in double, before narrowing: 1e39 is refused because a float ends near
    // 3.4e38.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(number);
    return true;
  }
  // Accepts an enumerator by name or by number. The value -1 serves as the "not recognised"
  // result, so it cannot be read as an enumerator.
  template <toolkit::NamedEnum E>
  static bool Convert(const Json& value, E& out) {
    if (value.is_string()) {
      auto text = value.get<std::string>();
      constexpr auto kNone = static_cast<E>(-1);
      E parsed = ToolBox::Common::Extensions::StringsExtensions::ToEnum(text, kNone);
      if (parsed == kNone) return false;
      out = parsed;
      return true;
    }
    std::int32_t number = 0;
    // The number must be an index into the list of names: with four names, 0 to 3 pass and 4
    // fails.
    if (!Convert(value, number) || number < 0 ||
        static_cast<std::size_t>(number) >= engine::EnumNames<E>::names.size()) {
      return false;
    }
    out = static_cast<E>(number);
    return true;
  }
  // One bad element fails the whole list and leaves the field as it was. A null element is bad
  // too, although a null member is skipped by Read.
  template <class T>
  static bool Convert(const Json& value, std::vector<T>& out) {
    if (!value.is_array()) return false;
    std::vector<T> items;
    for (const auto& element : value) {
      if (!Convert(element, items.emplace_back())) return false;
    }
    out = std::move(items);
    return true;
  }

  std::string error_;
};

}  // namespace Kestrune::Tumbleyard
