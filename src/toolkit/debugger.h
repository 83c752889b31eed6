#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "toolkit/log_type.h"
#include "toolkit/text/composite_format.h"

namespace CorbelEngine::Utils {

// The toolkit's console logger. It prints only inside an editor with "ENABLE_LOG" on, so devices stay
// silent. Messages are formats; foreign text belongs in the arguments, where it is never read as one.
class Debugger {
 public:
  static constexpr std::string_view kEnableLogKey = "ENABLE_LOG";

  template <class... Args>
  requires(std::constructible_from<toolkit::FormatArg, const Args&>&&...) static void Log(std::string_view message,
                                                                                          const Args&... args) {
    if (LoggingType() != LogType::Verbose && EnableLog()) {
      Print(Compose(message, args...), {});
    }
  }
  template <class... Args>
  requires(std::constructible_from<toolkit::FormatArg, const Args&>&&...) static void LogError(std::string_view message,
                                                                                               const Args&... args) {
    if (EnableLog()) {
      Print(Compose(message, args...), {});
    }
  }
  template <class... Args>
  requires(std::constructible_from<toolkit::FormatArg, const Args&>&&...) static void LogError(
      std::string_view message, engine::GameObject& context, const Args&... args) {
    if (EnableLog()) {
      Print(Compose(message, args...), &context);
    }
  }

  // True when "ENABLE_LOG" (1 when absent) is 1 and the device runs inside an editor.
  static bool EnableLog();
  static void SetEnableLog(bool enable);
  static LogType LoggingType();
  static void SetLoggingType(LogType type);

 private:
  template <class... Args>
  static std::string Compose(std::string_view message, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return std::string(message);
    } else {
      return toolkit::Format(message, args...);
    }
  }
  static void Print(std::string text, engine::Handle<engine::GameObject> context);
};

}  // namespace CorbelEngine::Utils
