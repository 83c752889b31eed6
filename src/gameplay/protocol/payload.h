#pragma once

#include <cstdint>
#include <optional>

#include "wire/realtime/value.h"

namespace Kestrune::Ludo::Gameplay {

// Reads an event's custom data by key, each value only in its exact wire type.
class Payload {
 public:
  explicit Payload(const wire::realtime::EventData* data) : _data(data) {}

  template <class T>
  std::optional<T> get(std::uint8_t key) const {
    if (_data == nullptr) return std::nullopt;
    auto found = _data->find(key);
    if (found == _data->end()) return std::nullopt;
    const T* value = found->second.template As<T>();
    return value != nullptr ? std::optional<T>(*value) : std::nullopt;
  }
  bool has(std::uint8_t key) const { return _data != nullptr && _data->count(key) != 0; }

 private:
  const wire::realtime::EventData* _data;
};

}  // namespace Kestrune::Ludo::Gameplay
