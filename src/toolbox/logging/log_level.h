#pragma once

#include <cstdint>
#include <string_view>

namespace Kestrune::ToolBox::Common::Utilities::Logger {

// Single levels are bits; the masks combine them.
enum class LogLevel : std::int32_t {
  DEBUG = 1,
  INFO = 2,
  WARNING = 4,
  ERROR = 8,
  QUIET = 12,
  DEFAULT = 14,
  VERBOSE = 15,
};

constexpr bool IsInMask(LogLevel level, LogLevel mask) {
  auto bits = static_cast<std::int32_t>(level);
  return (bits & static_cast<std::int32_t>(mask)) == bits;
}

// The member's name; another value reads as its number.
std::string_view LogLevelName(LogLevel level);

}  // namespace Kestrune::ToolBox::Common::Utilities::Logger
