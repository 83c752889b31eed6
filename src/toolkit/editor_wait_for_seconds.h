#pragma once

#include "toolkit/editor_host.h"

namespace CorbelEngine {

// A wait on the editor's clock, for edit-mode routines: it holds them until the editor time reaches
// the moment it was made plus the given seconds.
class EditorWaitForSeconds {
 public:
  explicit EditorWaitForSeconds(float time) : waitTime(Now() + time) {}

  bool keepWaiting() const { return Now() < waitTime; }
  float WaitTime() const { return waitTime; }

 private:
  static float Now() { return static_cast<float>(EditorHost::Current().timeSinceStartup); }

  float waitTime;
};

}  // namespace CorbelEngine
