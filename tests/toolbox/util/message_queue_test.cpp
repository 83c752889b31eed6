/*
 * The test pushes messages to a named object from two threads and checks that the frame delivers
 * them to its component's handlers. The queue finds the handler by the object's name and the name
 * given in Describe.
 */
#include <thread>

#include "toolbox/support/toolbox_device.h"
#include "toolbox/util/message_queue.h"

namespace {

using Kestrune::ToolBox::Common::Utilities::MessageQueue;

class Listener : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Listener";
  static void Describe(engine::TypeBuilder<Listener>& type) {
    type.Handler("Hello", &Listener::Hello).Handler("Named", &Listener::Named);
  }
  void Hello() {
    // Each call queues the next one, so a queue that ran until it was empty would never finish the
    // frame. The test's counts of 1 and then 2 show one delivery per frame.
    ++hellos;
    MessageQueue::Instance().PushMessage("Target", "Hello");  // waits for the next frame
  }
  void Named(std::string name) { names.push_back(std::move(name)); }
  int hellos = 0;
  std::vector<std::string> names;
};

class MessageQueueTest : public toolbox_testing::ToolboxTest {};

TEST_F(MessageQueueTest, DeliversOncePerFrameFromAnyThread) {
  auto& listener = device.runtime().CreateObject("Target").AddComponent<Listener>();
  auto& queue = MessageQueue::Instance();
  std::thread other([&queue] { queue.PushMessage("Target", "Named", std::string("from afar")); });
  // Joined before the step, so the other thread's message is certain to be queued when the frame
  // runs.
  other.join();
  queue.PushMessage("Target", "Hello");
  // A message to an object that does not exist is dropped without an error in the log.
  queue.PushMessage("Nobody", "Hello");
  device.Step();
  EXPECT_EQ(listener.names, std::vector<std::string>{"from afar"});
  EXPECT_EQ(listener.hellos, 1);
  device.Step();
  EXPECT_EQ(listener.hellos, 2);
  EXPECT_EQ(CountLines("ERROR"), 0);
}

}  // namespace
