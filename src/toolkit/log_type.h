/*
 * Three log levels with their names; each name sits at its enum value, so both lists change
 * together.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/field_codec.h"

namespace CorbelEngine::Utils {

enum class LogType { Default = 0, ErrorsOnly = 1, Verbose = 2 };

}  // namespace CorbelEngine::Utils

template <>
struct engine::EnumNames<CorbelEngine::Utils::LogType> {
  static constexpr std::array<std::string_view, 3> names = {"Default", "ErrorsOnly", "Verbose"};
};
