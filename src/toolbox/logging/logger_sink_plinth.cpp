#include "toolbox/logging/logger_sink_plinth.h"

namespace Kestrune::ToolBox::Common::Utilities::Logger::Sinks {

void LoggerSinkPlinth::Push(const LogList& list) {
  for (const auto& [level, line] : list) {
    switch (level) {
      case LogLevel::DEBUG:
      case LogLevel::INFO:
        _console.Log(line);
        break;
      case LogLevel::WARNING:
        _console.LogWarning(line);
        break;
      case LogLevel::ERROR:
        _console.LogError(line);
        break;
      default:
        break;
    }
  }
}

}  // namespace Kestrune::ToolBox::Common::Utilities::Logger::Sinks
