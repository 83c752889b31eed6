#pragma once

#include <string>
#include <utility>
#include <vector>

#include "toolbox/logging/log_level.h"

namespace Kestrune::ToolBox::Common::Utilities::Logger {

using LogList = std::vector<std::pair<LogLevel, std::string>>;

// Receives the logger's buffer once per flush. It may only read the list, must not keep it, and must
// not log: the logger's lock is held during the call.
class ILoggerSink {
 public:
  virtual ~ILoggerSink() = default;
  virtual const std::string& Name() const = 0;
  virtual void Push(const LogList& list) = 0;
};

}  // namespace Kestrune::ToolBox::Common::Utilities::Logger
