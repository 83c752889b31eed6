#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace wire::realtime {

// A value of a type that the game registered itself: its type code and its own bytes.
struct CustomValue {
  std::uint8_t type = 0;
  std::vector<std::uint8_t> bytes;
  bool operator==(const CustomValue&) const = default;
};

// A property or event value. Each width keeps its own type on the wire, so a byte written is a byte
// read, never a 32-bit number that happens to be small.
class Value {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Byte, Int16, Int32, Text, Array, Custom };
  using Array = std::vector<Value>;

  Value() = default;
  static Value Bool(bool value) { return Value(value); }
  static Value Byte(std::uint8_t value) { return Value(value); }
  static Value Int16(std::int16_t value) { return Value(value); }
  static Value Int32(std::int32_t value) { return Value(value); }
  static Value Text(std::string value) { return Value(std::move(value)); }
  static Value Items(Array values) { return Value(std::move(values)); }
  static Value Custom(std::uint8_t type, std::vector<std::uint8_t> bytes) {
    return Value(CustomValue{type, std::move(bytes)});
  }

  Kind GetKind() const { return static_cast<Kind>(data_.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  // Null unless the value is of exactly that type.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&data_);
  }

  bool operator==(const Value&) const = default;

 private:
  using Data =
      std::variant<std::monostate, bool, std::uint8_t, std::int16_t, std::int32_t, std::string, Array, CustomValue>;
  template <class T>
  explicit Value(T value) : data_(std::move(value)) {}

  Data data_;
};

using Properties = std::map<std::string, Value>;  // room and actor properties
using EventData = std::map<std::uint8_t, Value>;  // an event's custom data

}  // namespace wire::realtime
