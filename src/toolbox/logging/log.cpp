#include "toolbox/logging/log.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/assets/console.h"
#include "engine/core/runtime.h"
#include "toolbox/logging/logger_sink_plinth.h"

namespace Kestrune::ToolBox::Common::Utilities::Logger {

namespace {

// The frames of _internalLog and of the call that formatted the message.
constexpr int kLoggerFrames = 2;

LogState* CurrentState() {
  return engine::Runtime::HasCurrent() ? &engine::Runtime::Current().Local<LogState>() : nullptr;
}

std::string LocalTimeText(std::int64_t utcMilliseconds) {
  std::time_t seconds = static_cast<std::time_t>(utcMilliseconds / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return fmt::format("{:02}.{:02}.{:02}.{:03}", local.tm_hour, local.tm_min, local.tm_sec, utcMilliseconds % 1000);
}

}  // namespace

LogState::LogState(engine::Runtime& runtime) : _appIdentifier(runtime.GetWorld().applicationId), _runtime(&runtime) {}

bool Log::_isLogLevelSet(LogLevel level) {
  LogState* state = CurrentState();
  return state != nullptr && IsInMask(level, state->_currentLogLevel);
}

LogLevel Log::currentLogLevel() {
  LogState* state = CurrentState();
  return state != nullptr ? state->_currentLogLevel : LogLevel::DEFAULT;
}

void Log::setLogLevel(LogLevel level) {
  if (LogState* state = CurrentState()) state->_currentLogLevel = level;
  Info("LOGGER: Log level changed: {0}", LogLevelName(level));
}

void Log::enableStackTrace(bool enable) {
  if (LogState* state = CurrentState()) state->_stackTraceEnabled = enable;
  Info("LOGGER: Stack traces enabled: {0}", enable);
}

void Log::enableImmediateMode(bool enable) {
  if (LogState* state = CurrentState()) state->_immediateMode = enable;
  Info("LOGGER: Immediate mode enabled: {0}", enable);
}

void Log::initialize() {
  auto sink = std::make_shared<Sinks::LoggerSinkPlinth>(engine::Runtime::Current().Local<engine::Console>());
  std::string name = sink->Name();
  addSink(name, std::move(sink));
}

void Log::addSink(std::string_view name, std::shared_ptr<ILoggerSink> sink) {
  LogState* state = CurrentState();
  if (state == nullptr) return;
  if (name.empty() || !sink) {
    Error("LOGGER: addSink: Bad arguments: name={0} sink={1}", name, sink ? sink->Name() : std::string());
    return;
  }
  bool added = false;
  {
    std::lock_guard lock(state->_logListLock);
    added = state->_sinkList.emplace(std::string(name), std::move(sink)).second;
  }
  if (!added) {
    Error("LOGGER: addSink: Duplicate sink: name={0}", name);
    return;
  }
  Info("LOGGER: addSink: Sink added: name={0}", name);
}

void Log::removeSink(std::string_view name) {
  LogState* state = CurrentState();
  if (state == nullptr) return;
  if (name.empty()) {
    Warning("LOGGER: removeSink: Bad arguments: name={0}", name);
    return;
  }
  bool removed = false;
  {
    std::lock_guard lock(state->_logListLock);
    if (auto found = state->_sinkList.find(name); found != state->_sinkList.end()) {
      state->_sinkList.erase(found);
      removed = true;
    }
  }
  if (removed) {
    Info("LOGGER: removeSink: Sink removed: name={0}", name);
  } else {
    Warning("LOGGER: removeSink: Non-existing sink: name={0}", name);
  }
}

void Log::Flush() {
  LogState* state = CurrentState();
  if (state == nullptr) return;
  std::lock_guard lock(state->_logListLock);
  for (std::size_t i = 0; i < state->_logList.size(); ++i) {
    auto& stack = state->_pendingStacks[i];
    if (!stack.empty()) state->_logList[i].second += state->_symbols.Section(std::exchange(stack, {}));
  }
  for (auto& [name, sink] : state->_sinkList) sink->Push(state->_logList);
  state->_logList.clear();
  state->_pendingStacks.clear();
}

void Log::_internalLog(LogLevel level, std::string message) {
  LogState* state = CurrentState();
  if (state == nullptr) return;
  std::string time = LocalTimeText(state->_runtime->GetWorld().clock->UtcMilliseconds());
  std::vector<void*> stack;
  if (level == LogLevel::ERROR || state->_stackTraceEnabled)
    stack = CorbelEngine::Diagnostics::CaptureStack(kLoggerFrames);
  std::string line;
  line.reserve(state->_appIdentifier.size() + message.size() + 32);
  line.append(state->_appIdentifier).append(": ").append(LogLevelName(level)).append(": ").append(time).append(": ");
  line.append(message);
  {
    std::lock_guard lock(state->_logListLock);
    state->_logList.emplace_back(level, std::move(line));
    state->_pendingStacks.push_back(std::move(stack));
  }
  if (state->_immediateMode) Flush();
}

}  // namespace Kestrune::ToolBox::Common::Utilities::Logger
