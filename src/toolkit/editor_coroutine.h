#pragma once

#include <memory>

#include "engine/core/event.h"
#include "toolkit/editor_steps.h"

namespace CorbelEngine {

// Runs a step sequence on the editor's tick, for toolkit code that needs a routine while the editor is
// not playing. While it runs, the editor's tick hook holds it; the caller's pointer is only for stopping
// it or asking about it. The engine's web downloads have no handle to wait on here, so a yielded value
// other than a wait or a nested sequence just lasts one tick.
class EditorCoroutine : public std::enable_shared_from_this<EditorCoroutine> {
 public:
  explicit EditorCoroutine(EditorSteps routine) : routine_(std::move(routine)) {}

  static std::shared_ptr<EditorCoroutine> Start(EditorSteps routine);

  void Start();
  void Stop();
  bool IsRunning() const { return isRunning_; }
  // One editor tick. A nested sequence takes a step of its own per tick, without its yields being
  // read, and the routine goes on once it has ended.
  void Update();

 private:
  EditorSteps routine_;
  bool isRunning_ = false;
  engine::Subscription tick_;
};

}  // namespace CorbelEngine
