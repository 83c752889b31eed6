#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"

namespace engine {

class Runtime;

// What scene objects and components share: a name, a runtime, and a liveness that handles observe.
class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Runtime& GetRuntime() const { return *runtime_; }
  bool Alive() const { return anchor_->target != nullptr; }

 protected:
  Object() : anchor_(std::make_shared<Anchor>(Anchor{this})) {}
  explicit Object(Runtime& runtime) : Object() { runtime_ = &runtime; }
  // Called once when the object is destroyed: from then on every handle to it is empty.
  void MarkDead() { anchor_->target = nullptr; }

 private:
  template <class T>
  friend class Handle;
  friend class GameObject;
  Runtime* runtime_ = nullptr;
  std::shared_ptr<Anchor> anchor_;
};

template <class T>
Handle<T>::Handle(T* target) {
  if (target != nullptr && target->Alive()) anchor_ = static_cast<const Object*>(target)->anchor_;
}

}  // namespace engine
