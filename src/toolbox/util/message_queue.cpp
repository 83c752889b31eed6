#include "toolbox/util/message_queue.h"

namespace Kestrune::ToolBox::Common::Utilities {

void MessageQueue::PushMessage(std::string targetName, std::string msg, engine::HandlerArgument parameter) {
  std::lock_guard lock(_lock);
  _queuedMsgList.push_back({std::move(targetName), std::move(msg), std::move(parameter)});
}

void MessageQueue::Update() {
  {
    std::lock_guard lock(_lock);
    for (auto& message : _queuedMsgList) _executingMsgList.push_back(std::move(message));
    _queuedMsgList.clear();
  }
  // Delivered handlers may push again; those messages wait for the next frame.
  for (const auto& message : _executingMsgList) {
    if (engine::GameObject* target = GetRuntime().FindObject(message.m_targetName)) {
      target->SendMessage(message.m_msg, message.m_parameter);
    }
  }
  _executingMsgList.clear();
}

}  // namespace Kestrune::ToolBox::Common::Utilities
