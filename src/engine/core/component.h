#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"

namespace engine {

class GameObject;
class RectTransform;
struct TypeInfo;

// Which lifecycle steps a component type overrides; the runtime calls only those.
enum Hook : std::uint16_t {
  kHookUpdate = 1 << 0,
  kHookLateUpdate = 1 << 1,
  kHookFixedUpdate = 1 << 2,
  kHookStart = 1 << 3,
  kHookFocus = 1 << 4,
  kHookPause = 1 << 5,
  kHookQuit = 1 << 6,
};

// The base of everything that lives on a scene object. The runtime calls the steps a subclass
// overrides: Awake once when the object first becomes active, OnEnable/OnDisable around every
// active stretch, Start once before the first Update, then Update, LateUpdate and FixedUpdate, and
// OnDestroy last (only after Awake).
class Component : public Object {
 public:
  ~Component() override;

  GameObject& Owner() const { return *owner_; }
  RectTransform& Rect() const;
  const std::string& Name() const;
  const TypeInfo& Type() const { return *type_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool ActiveAndEnabled() const;

  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  template <class T>
  T* GetComponent() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // between OnEnable and OnDisable
  bool destroyed_ = false;
};

}  // namespace engine
