#include "toolbox/logging/log_level.h"

namespace Kestrune::ToolBox::Common::Utilities::Logger {

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::DEBUG:
      return "DEBUG";
    case LogLevel::INFO:
      return "INFO";
    case LogLevel::WARNING:
      return "WARNING";
    case LogLevel::ERROR:
      return "ERROR";
    case LogLevel::QUIET:
      return "QUIET";
    case LogLevel::DEFAULT:
      return "DEFAULT";
    case LogLevel::VERBOSE:
      return "VERBOSE";
  }
  return "UNKNOWN";
}

}  // namespace Kestrune::ToolBox::Common::Utilities::Logger
