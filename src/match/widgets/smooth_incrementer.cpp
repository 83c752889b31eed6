/*
 * Keeps one SmoothIncrementer per runtime, whether it comes from a scene or is created on demand.
 */
#include "match/widgets/smooth_incrementer.h"

#include <string>

#include "engine/assets/console.h"

namespace Kestrune::Tumbleyard::UI {

namespace {

struct IncrementerSlot {
  engine::Handle<SmoothIncrementer> instance;
};

engine::Handle<SmoothIncrementer>& Registered(engine::Runtime& runtime) {
  return runtime.Local<IncrementerSlot>().instance;
}

}  // namespace

// Awake may run before or after the assignment below: it finds the slot empty or holding this same
// instance, and neither case destroys it.
SmoothIncrementer& SmoothIncrementer::Instance() {
  engine::Runtime& runtime = engine::Runtime::Current();
  auto& registered = Registered(runtime);
  if (!registered) {
    engine::GameObject& object = runtime.CreateObject("SmoothIncrementer");
    registered = &object.AddComponent<SmoothIncrementer>();
    runtime.Local<engine::Console>().Log("----Creating SmoothIncrementer dynamically!!!");
  }
  return *registered;
}

// The first instance to register stays. A later one destroys just its own component, not the
// object it sits on.
void SmoothIncrementer::Awake() {
  auto& registered = Registered(GetRuntime());
  if (!registered) {
    registered = this;
  } else if (registered.Get() != this) {
    GetRuntime().Local<engine::Console>().LogWarning("More than one SmoothIncrementer found, deleting this one: " +
                                                     Owner().Name() + " (" + std::string(kTypeName) + ")");
    GetRuntime().DestroyImmediate(*this);
  }
}

}  // namespace Kestrune::Tumbleyard::UI
