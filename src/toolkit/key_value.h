#pragma once

#include <string>
#include <utility>

#include "engine/assets/audio_clip.h"
#include "engine/assets/sprite.h"
#include "engine/core/type_builder.h"

namespace CorbelEngine {

// A value under a key. Keys compare exactly (case-sensitive, ordinal). The records travel with the
// data of the object that owns them, so they are declared as fields for scenes and clones.
template <class T>
class KeyValue {
 public:
  KeyValue() = default;
  KeyValue(std::string key, T value) {
    SetKey(std::move(key));
    SetValue(std::move(value));
  }
  KeyValue(const KeyValue&) = default;
  KeyValue& operator=(const KeyValue&) = default;
  KeyValue(KeyValue&&) noexcept = default;
  KeyValue& operator=(KeyValue&&) noexcept = default;
  virtual ~KeyValue() = default;

  virtual const std::string& Key() const { return _key; }
  virtual void SetKey(std::string key) { _key = std::move(key); }
  const T& Value() const { return _value; }
  void SetValue(T value) { _value = std::move(value); }

  static void Describe(engine::RecordBuilder<KeyValue>& r) {
    r.Field("key", &KeyValue::_key).Field("value", &KeyValue::_value);
  }

 private:
  std::string _key;
  T _value{};
};

using StringKV = KeyValue<std::string>;
using AudioClipKV = KeyValue<engine::AudioClipRef>;
using SpriteKV = KeyValue<engine::SpriteRef>;

}  // namespace CorbelEngine
