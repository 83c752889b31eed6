/*
 * Advances a step sequence by at most one step per editor tick: Start subscribes Update to the
 * host's tick, and Stop drops that subscription. The subscription's callback owns the runner, so
 * the object must be held by a shared_ptr before Start is called.
 */
#include "toolkit/editor_coroutine.h"

#include "toolkit/editor_host.h"

namespace CorbelEngine {

std::shared_ptr<EditorCoroutine> EditorCoroutine::Start(EditorSteps routine) {
  auto runner = std::make_shared<EditorCoroutine>(std::move(routine));
  runner->Start();
  return runner;
}

void EditorCoroutine::Start() {
  // Starting again while running keeps one registration, so the routine never takes two steps a tick.
  tick_ = EditorHost::Current().editorUpdate.Subscribe([self = shared_from_this()] { self->Update(); });
  isRunning_ = true;
}

void EditorCoroutine::Stop() {
  isRunning_ = false;
  tick_.Disconnect();
}

void EditorCoroutine::Update() {
  if (!routine_) {
    Stop();
    return;
  }
  EditorStepValue& current = routine_.Current();
  // Once the nested sequence has ended, control falls through, so the routine takes its own next
  // step in that same tick.
  if (auto* nested = std::get_if<EditorSteps>(&current); nested != nullptr && nested->Next()) {
    return;
  }
  if (const auto* wait = std::get_if<EditorWaitForSeconds>(&current); wait != nullptr && wait->keepWaiting()) {
    return;
  }
  if (const auto* download = std::get_if<EditorWebRequest>(&current); download != nullptr && download->keepWaiting()) {
    return;
  }
  if (!routine_.Next()) {
    Stop();
  }
}

}  // namespace CorbelEngine
