#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "toolbox/logging/log_level.h"
#include "toolbox/logging/logger_sink.h"
#include "toolkit/diagnostics/stack_trace.h"
#include "toolkit/text/composite_format.h"

namespace engine {
class Runtime;
}

namespace Kestrune::ToolBox::Common::Utilities::Logger {

// The logger of one device. Lines are buffered with their stacks still unnamed; a flush names the
// stacks and hands the lines to every sink.
struct LogState {
  explicit LogState(engine::Runtime& runtime);

  std::map<std::string, std::shared_ptr<ILoggerSink>, std::less<>> _sinkList;
  LogLevel _currentLogLevel = LogLevel::DEFAULT;
  std::string _appIdentifier;
  bool _stackTraceEnabled = true;
  bool _immediateMode = false;
  LogList _logList;
  std::vector<std::vector<void*>> _pendingStacks;  // one per line of _logList, empty when it has none
  CorbelEngine::Diagnostics::StackSymbols _symbols;
  std::mutex _logListLock;
  const engine::Runtime* _runtime;
};

// The system's one logger. A message with arguments is a composite format filled with them; the
// arguments themselves are never read as formats, and a message without arguments is kept as given.
class Log {
 public:
  template <class... Args>
  static void Debug(std::string_view format, const Args&... args) {
    Write(LogLevel::DEBUG, format, args...);
  }
  template <class... Args>
  static void Info(std::string_view format, const Args&... args) {
    Write(LogLevel::INFO, format, args...);
  }
  template <class... Args>
  static void Warning(std::string_view format, const Args&... args) {
    Write(LogLevel::WARNING, format, args...);
  }
  template <class... Args>
  static void Error(std::string_view format, const Args&... args) {
    Write(LogLevel::ERROR, format, args...);
  }

  static bool _isLogLevelSet(LogLevel level);
  static LogLevel currentLogLevel();
  static void setLogLevel(LogLevel level);
  static void enableStackTrace(bool enable);
  static void enableImmediateMode(bool enable);
  static void initialize();
  static void addSink(std::string_view name, std::shared_ptr<ILoggerSink> sink);
  static void removeSink(std::string_view name);
  static void Flush();

 private:
  template <class... Args>
  static void Write(LogLevel level, std::string_view format, const Args&... args) {
    if (!_isLogLevelSet(level)) return;
    if constexpr (sizeof...(Args) == 0) {
      _internalLog(level, std::string(format));
    } else {
      _internalLog(level, toolkit::Format(format, args...));
    }
  }
  static void _internalLog(LogLevel level, std::string message);
};

}  // namespace Kestrune::ToolBox::Common::Utilities::Logger
