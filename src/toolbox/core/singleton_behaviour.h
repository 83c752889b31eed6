#pragma once

#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace Kestrune::ToolBox::Common::Core {

// The registration of one manager type on one device.
template <class T>
struct SingletonSlot {
  engine::Handle<T> instance;
};

// The base of the application's managers: one instance of T per device, found in the scene or made
// on first access, with its one-time set-up run at that access. T names itself with kTypeName.
template <class T>
class SingletonBehaviour : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SingletonBehaviour";
  static void Describe(engine::TypeBuilder<SingletonBehaviour<T>>& /*type*/) {}

  static T& Instance() {
    engine::Runtime& runtime = engine::Runtime::Current();
    auto& slot = runtime.Local<SingletonSlot<T>>();
    // A registered manager is returned as it is, so a set-up that reads Instance does not start itself again.
    if (T* registered = slot.instance.Get()) return *registered;
    if (T* found = runtime.FindObjectOfType<T>()) {
      slot.instance = found;
    } else {
      engine::GameObject& object = runtime.CreateObject("SINGLETON-" + std::string(T::kTypeName));
      slot.instance = &object.AddComponent<T>();
      runtime.DontDestroyOnLoad(object);
    }
    T& instance = *slot.instance;
    if (!static_cast<SingletonBehaviour&>(instance)._isReady) instance.initialize();
    return instance;
  }
  static void SetInstance(T* instance) { engine::Runtime::Current().Local<SingletonSlot<T>>().instance = instance; }

  bool isReady() const { return _isReady; }

  virtual void initialize() { _isReady = true; }

  // A second copy never lives beside the registered one.
  void Awake() override {
    engine::Handle<T>& registered = GetRuntime().template Local<SingletonSlot<T>>().instance;
    if (registered && registered.Get() != static_cast<engine::Component*>(this)) {
      GetRuntime().DestroyImmediate(Owner());
    }
  }

 private:
  bool _isReady = false;
};

}  // namespace Kestrune::ToolBox::Common::Core
