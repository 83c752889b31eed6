#pragma once

#include "engine/core/frame_system.h"
#include "toolbox/core/singleton_behaviour.h"

namespace Kestrune::ToolBox::Common::Utilities::Logger::Handler {

// Flushes the log once per frame, after every component's per-frame work.
class LogHandler : public Core::SingletonBehaviour<LogHandler> {
 public:
  static constexpr std::string_view kTypeName = "LogHandler";
  static void Describe(engine::TypeBuilder<LogHandler>& /*type*/) {}

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

 private:
  struct Flusher final : engine::FrameSystem {
    void EndOfFrame() override;
  };
  Flusher flusher_;
  bool registered_ = false;
};

}  // namespace Kestrune::ToolBox::Common::Utilities::Logger::Handler
