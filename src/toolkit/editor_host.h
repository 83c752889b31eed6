#pragma once

#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace CorbelEngine {

// Whether the device runs inside an editor, and the editor's clock and tick. The game never does, so
// there the toolkit's log is silent and edit-mode routines never advance; a tool or test that stands
// in for an editor sets the flags, advances the clock and raises `editorUpdate` once per tick.
struct EditorHost {
  bool isEditor = false;
  bool isPlaying = true;  // false in the editor's edit mode
  double timeSinceStartup = 0;
  float deltaTime = 0;
  engine::Event<> editorUpdate;

  static EditorHost& Current() { return engine::Runtime::Current().Local<EditorHost>(); }
};

}  // namespace CorbelEngine
