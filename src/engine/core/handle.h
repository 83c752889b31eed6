#pragma once

#include <memory>
#include <type_traits>

namespace engine {

class Object;

// The one place an object's liveness is recorded. Handles share it; destroying the object clears it,
// so every handle reads as empty from then on, however many copies exist.
struct Anchor {
  Object* target = nullptr;
};

// A weak reference to a scene object or component. Reads as empty once its target is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): "no target" reads naturally as nullptr
  Handle(T* target);         // NOLINT(google-explicit-constructor): any live pointer converts to a handle

  template <class U>
  requires std::is_base_of_v<T, U> Handle(const Handle<U>& other)
      : anchor_(other.anchor_) {}  // NOLINT(google-explicit-constructor)

  T* Get() const { return anchor_ && anchor_->target ? static_cast<T*>(anchor_->target) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  // Two handles are equal when they name the same object; two empty handles are equal.
  template <class U>
  bool operator==(const Handle<U>& other) const {
    return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  // The handle of a component of another type on the same target, when the target is one.
  template <class U>
  Handle<U> As() const {
    return Handle<U>(dynamic_cast<U*>(Get()));
  }

 private:
  template <class U>
  friend class Handle;
  std::shared_ptr<Anchor> anchor_;
};

}  // namespace engine
