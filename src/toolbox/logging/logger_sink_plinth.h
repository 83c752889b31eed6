#pragma once

#include <string>

#include "engine/assets/console.h"
#include "toolbox/logging/logger_sink.h"

namespace Kestrune::ToolBox::Common::Utilities::Logger::Sinks {

// Hands the lines to the engine's console, one entry per line, by severity.
class LoggerSinkPlinth final : public ILoggerSink {
 public:
  explicit LoggerSinkPlinth(engine::Console& console) : _console(console) {}
  const std::string& Name() const override { return _name; }
  void Push(const LogList& list) override;

 private:
  std::string _name = "LOG-SINK-PLINTH";
  engine::Console& _console;
};

}  // namespace Kestrune::ToolBox::Common::Utilities::Logger::Sinks
