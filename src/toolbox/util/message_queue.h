#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "toolbox/core/singleton_behaviour.h"

namespace Kestrune::ToolBox::Common::Utilities {

// Hands messages from any thread to named scene objects on the main thread, once per frame.
class MessageQueue : public Core::SingletonBehaviour<MessageQueue> {
 public:
  static constexpr std::string_view kTypeName = "MessageQueue";
  static void Describe(engine::TypeBuilder<MessageQueue>& /*type*/) {}

  struct Message {
    std::string m_targetName;
    std::string m_msg;
    engine::HandlerArgument m_parameter;  // empty: the handler is called without argument
  };

  void PushMessage(std::string targetName, std::string msg, engine::HandlerArgument parameter = {});

  void Update() override;

 private:
  std::vector<Message> _queuedMsgList;
  std::vector<Message> _executingMsgList;
  std::mutex _lock;
};

}  // namespace Kestrune::ToolBox::Common::Utilities
