/*
 * Finds the screens by type name below two anchor objects and keeps a handle for each slot. The
 * singleton base's Awake runs first, and a registry that did not survive it fills nothing.
 */
#include "match/ui/ui_controller.h"

#include "engine/assets/console.h"
#include "match/ui/component_search.h"

namespace Kestrune::Tumbleyard::UI {

namespace {

// The slot's number indexes the type names. Nothing found, or a component that is no UIBase, gives
// null.
UIBase* ScreenBelow(const engine::GameObject& root, ScreenSlot slot) {
  return dynamic_cast<UIBase*>(FindInActiveTree(root, kScreenTypeNames[static_cast<std::size_t>(slot)]));
}

}  // namespace

void UIController::Awake() {
  SingletonBehaviour::Awake();
  if (!Alive()) return;  // a second registry never lives beside the first
  FillRegistry();
}

// Both anchors are looked up before any entry is written, so when either one is missing the whole
// registry stays empty.
void UIController::FillRegistry() {
  engine::Runtime& runtime = GetRuntime();
  engine::Component* initializer = FindInLoadedScenes(runtime, "Initializer");
  if (initializer == nullptr) {
    runtime.Local<engine::Console>().LogError("Cannot find any Initializer component on scene");
    return;
  }
  engine::Component* loading = FindInLoadedScenes(runtime, "LoadingInitializator");
  if (loading == nullptr) {
    runtime.Local<engine::Console>().LogError("Cannot find any LoadingInitializator component on scene");
    return;
  }
  const engine::GameObject& screens = initializer->Owner();
  for (std::size_t index = 0; index < kScreenSlotCount; ++index) {
    const auto slot = static_cast<ScreenSlot>(index);
    if (slot == ScreenSlot::LoadingScreen) {
      _screens[index] = ScreenBelow(loading->Owner(), slot);
      // The loading screen came with the first scene; it now draws for the main one.
      loading->Owner().SendMessage("setCam");
    } else {
      _screens[index] = ScreenBelow(screens, slot);
    }
  }
}

}  // namespace Kestrune::Tumbleyard::UI
