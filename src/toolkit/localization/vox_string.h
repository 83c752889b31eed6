#pragma once

#include <string>
#include <utility>

#include "toolkit/localization/vox_localization.h"

namespace CorbelEngine::Localization {

// A text key that stands for its text in the current language wherever a string is expected.
class VoxString {
 public:
  VoxString() = default;
  explicit VoxString(std::string key) : key_(std::move(key)) {}

  const std::string& Key() const { return key_; }
  void SetKey(std::string key) { key_ = std::move(key); }

  operator std::string() const {
    return VoxLocalization::GetValueOf(key_, true);
  }  // NOLINT(google-explicit-constructor)
  template <class... Args>
  std::string Format(const Args&... arg) const {
    return VoxLocalization::GetFormatedValueOf(key_, arg...);
  }

 private:
  std::string key_;
};

}  // namespace CorbelEngine::Localization
