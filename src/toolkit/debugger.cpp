#include "toolkit/debugger.h"

#include "engine/assets/console.h"
#include "engine/prefs/preferences.h"
#include "toolkit/editor_host.h"

namespace CorbelEngine::Utils {
namespace {

struct LogSettings {
  LogType loggingType = LogType::Default;
};

}  // namespace

bool Debugger::EnableLog() {
  auto& runtime = engine::Runtime::Current();
  return runtime.Local<engine::Preferences>().GetInt(kEnableLogKey, 1) == 1 && EditorHost::Current().isEditor;
}

void Debugger::SetEnableLog(bool enable) {
  engine::Runtime::Current().Local<engine::Preferences>().SetInt(kEnableLogKey, enable ? 1 : 0);
}

LogType Debugger::LoggingType() { return engine::Runtime::Current().Local<LogSettings>().loggingType; }

void Debugger::SetLoggingType(LogType type) { engine::Runtime::Current().Local<LogSettings>().loggingType = type; }

void Debugger::Print(std::string text, engine::Handle<engine::GameObject> context) {
  engine::Runtime::Current().Local<engine::Console>().Log(std::move(text), std::move(context));
}

}  // namespace CorbelEngine::Utils
