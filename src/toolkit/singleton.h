#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "toolkit/debugger.h"
#include "toolkit/editor_host.h"

namespace CorbelEngine::DesignPatterns {

// The base of toolkit components that exist once per device. T names itself in `kFullTypeName`
// (namespace included), which names the object made when no scene holds one. The registration is
// per runtime; everything runs on the main thread, so resolving needs no lock.
template <class T>
class Singleton : public engine::Component {
 public:
  static T& Instance();
  static bool IsMissingInScene() { return engine::Runtime::Current().FindObjectOfType<T>() == nullptr; }
  static void DestroySingleton() {
    if (T* registered = Registered().Get()) {
      engine::Runtime::Current().Destroy(registered->Owner());
    }
  }

  void OnEnable() override {
    T& instance = Instance();
    Registered() = &instance;
    instance.Owner().SetName(instance.Owner().Name() + " (Singleton)");
  }

 private:
  struct Registration {
    engine::Handle<T> instance;
  };
  static engine::Handle<T>& Registered() { return engine::Runtime::Current().Local<Registration>().instance; }
  static void DestroyOneCopy(engine::Runtime& runtime, const T& registered);
};

template <class T>
void Singleton<T>::DestroyOneCopy(engine::Runtime& runtime, const T& registered) {
  const auto found = runtime.FindObjectsOfType<T>();
  if (found.size() < 2) {
    return;
  }
  for (T* copy : found) {
    if (copy != &registered) {
      runtime.DestroyImmediate(copy->Owner());
      return;
    }
  }
}

template <class T>
T& Singleton<T>::Instance() {
  auto& runtime = engine::Runtime::Current();
  if (T* registered = Registered().Get()) {
    DestroyOneCopy(runtime, *registered);
    return *registered;
  }
  Registered() = runtime.FindObjectOfType<T>();
  if (Registered() && runtime.FindObjectsOfType<T>().size() >= 2) {
    Utils::Debugger::LogError("[Singleton]- There should never be more than 1 singleton! ");
    return *Registered().Get();
  }
  const bool playing = EditorHost::Current().isPlaying;
  if (!Registered()) {
    engine::GameObject& object = runtime.CreateObject(std::string(T::kFullTypeName));
    T& made = object.template AddComponent<T>();
    Registered() = &made;
    if (playing) {
      runtime.DontDestroyOnLoad(object);
    }
  } else if (playing) {
    runtime.DontDestroyOnLoad(Registered()->Owner());
  }
  return *Registered().Get();
}

}  // namespace CorbelEngine::DesignPatterns
