#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/frame_system.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace engine {

class SceneLibrary;

// One device: its objects, scenes, clocks, routines, input and per-device services. Several run side
// by side in one process and share nothing; the only global is which one is current, for the static
// facades of the layers above.
class Runtime {
 public:
  explicit Runtime(World world);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();
  // Makes a runtime current for a scope; frames do it themselves.
  class Scope {
   public:
    explicit Scope(Runtime& runtime);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Runtime* previous_;
  };

  const World& GetWorld() const { return world_; }
  const Time& GetTime() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  void SetFixedDeltaTime(float seconds) { time_.fixedDeltaTime = seconds; }
  const Input& GetInput() const { return input_; }
  TypeRegistry& Types() { return types_; }
  RoutineScheduler& Routines() { return routines_; }
  std::mt19937& Random() { return random_; }

  // Per-device state of any type, made on first use (with the runtime when it takes one).
  template <class T>
  T& Local();

  // The canvas: 1080 units wide and at least 1920 tall; a taller screen gives more height, a wider one
  // shows the 1080 x 1920 canvas in the middle.
  glm::vec2 CanvasSize() const { return canvasSize_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  glm::vec2 CanvasOrigin() const { return canvasOrigin_; }  // the canvas's top-left corner, in pixels
  // Without a display the canvas keeps this size; with one it follows the window.
  void SetHeadlessCanvas(glm::vec2 pixelSize);
  // Screens are laid out right to left, as their mirror image (see RectTransform::Mirrored).
  bool RightToLeft() const { return rightToLeft_; }
  void SetRightToLeft(bool rightToLeft);
  // Something visible changed: the next frame is drawn.
  void MarkVisualChange() { visualChange_ = true; }
  bool TakeVisualChange() { return std::exchange(visualChange_, false); }
  bool VisualChangePending() const { return visualChange_; }

  // Runs one frame at the clock's present time.
  void Frame();
  // The next frame comes no later than this real time (seconds since start). A request holds for the
  // frame it is made in: whoever still waits for a time asks again in each frame.
  void RequestFrameBy(double realtime) { requestedFrame_ = std::min(requestedFrame_, realtime); }
  // How long the game can sleep before its next frame without missing anything due: a visible change
  // still settling, a routine, a system's work, a reply on its way. Zero when a frame is due now.
  double SecondsUntilFrameDue() const;
  void RequestQuit();
  bool QuitRequested() const { return quitRequested_; }
  void AddSystem(FrameSystem& system) { systems_.push_back(&system); }
  void RemoveSystem(FrameSystem& system);

  // Objects. A new object goes to the roots of the active scene, or under the parent.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Gone at the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Gone now: handles read empty at once. Memory is kept to the end of the frame, so a handler that
  // destroys its own object can still return through it.
  void DestroyImmediate(GameObject& object);
  void DestroyImmediate(Component& component);
  // A copy of the object and its subtree, with references inside the tree pointing into the copy.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // The object survives scene loads.
  void DontDestroyOnLoad(GameObject& object);

  // Scenes.
  Scene& ActiveScene() { return *scenes_.front(); }
  std::vector<Scene*> LoadedScenes();
  // Replaces the loaded scenes (all but the surviving objects) with a new, empty one of that name.
  Scene& ReplaceScenes(std::string name);
  Event<Scene&> activeSceneChanged;
  Event<bool> focusChanged;
  Event<bool> pauseChanged;

  // Searches of the loaded scenes; inactive objects are seen only when asked for.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  GameObject* FindObject(std::string_view name);

  // Internal to the object model.
  void ComponentBecameLive(Component& component);
  void ComponentLeftLive(Component& component);

 private:
  void AdvanceClock();
  void FitCanvas(glm::ivec2 pixelSize);
  void PollInput();
  void RunStarts();
  void RunFixedSteps();
  template <class Step>
  void ForEachLive(std::uint16_t hook, Step step);
  void FlushDestroyed();
  double NextFrameDue() const;
  bool TransportsBusy() const;
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void RaiseApplicationEvent(std::uint16_t hook, bool value);
  void VisitAll(const std::function<void(GameObject&)>& visit, bool includeInactive);

  World world_;
  Time time_;
  double lastClock_ = 0;
  double clockStart_ = 0;
  double requestedFrame_ = kNoFrameDue;
  TypeRegistry types_;
  RoutineScheduler routines_;
  Input input_;
  std::mt19937 random_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // the active one first, then the surviving objects'
  std::vector<Component*> live_;                // enabled components on active objects
  std::vector<Component*> pendingStart_;
  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Handle<Component>> destroyComponentQueue_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<FrameSystem*> systems_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> locals_;
  glm::vec2 canvasSize_{1080, 1920};
  float pixelsPerUnit_ = 1;
  glm::vec2 canvasOrigin_{0, 0};
  bool visualChange_ = true;
  bool rightToLeft_ = false;
  bool quitRequested_ = false;
  bool focused_ = true;
  bool paused_ = false;
};

template <class T>
T& Runtime::Local() {
  for (auto& [type, value] : locals_) {
    if (type == typeid(T)) return *static_cast<T*>(value.get());
  }
  std::shared_ptr<T> made;
  if constexpr (std::is_constructible_v<T, Runtime&>) {
    made = std::make_shared<T>(*this);
  } else {
    made = std::make_shared<T>();
  }
  T& result = *made;
  locals_.emplace_back(typeid(T), std::move(made));
  return result;
}

template <class T>
T& GameObject::AddComponent() {
  auto component = std::make_unique<T>();
  T& result = *component;
  AttachComponent(std::move(component), GetRuntime().Types().Of<T>());
  return result;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (component->destroyed_) continue;
    if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (component->destroyed_) continue;
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  }
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy_) return found;
  for (T* own : GetComponents<T>()) found.push_back(own);
  for (const auto& child : children_) {
    for (T* inner : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(inner);
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (T* inner = child->GetComponentInChildren<T>(includeInactive)) return inner;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* object = this; object != nullptr; object = object->parent_) {
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  VisitAll(
      [&found](GameObject& object) {
        if (found == nullptr) found = object.GetComponent<T>();
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  VisitAll(
      [&found](GameObject& object) {
        for (T* component : object.GetComponents<T>()) found.push_back(component);
      },
      includeInactive);
  return found;
}

}  // namespace engine
