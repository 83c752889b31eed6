#include "toolbox/logging/log_handler.h"

#include "toolbox/logging/log.h"

namespace Kestrune::ToolBox::Common::Utilities::Logger::Handler {

void LogHandler::OnEnable() {
  if (registered_) return;
  GetRuntime().AddSystem(flusher_);
  registered_ = true;
}

void LogHandler::OnDisable() {
  if (!registered_) return;
  GetRuntime().RemoveSystem(flusher_);
  registered_ = false;
}

void LogHandler::Flusher::EndOfFrame() { Log::Flush(); }

}  // namespace Kestrune::ToolBox::Common::Utilities::Logger::Handler
