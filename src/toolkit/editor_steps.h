#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>
#include <variant>

#include "toolkit/editor_wait_for_seconds.h"
#include "toolkit/editor_web_request.h"

namespace CorbelEngine {

struct EditorStepsPromise;
class EditorSteps;

// What a step yields: nothing yet, a wait, a download, a nested sequence, or a plain value.
using EditorStepValue = std::variant<std::monostate, EditorWaitForSeconds, EditorWebRequest, EditorSteps, std::any>;

// A step sequence that its caller advances by hand, one step per Next(): a generator coroutine whose
// body starts at the first Next() and whose yields are its steps. Unlike the engine's routines, nothing
// schedules it, so an edit-mode runner can drive it from the editor's tick.
class EditorSteps {
 public:
  using promise_type = EditorStepsPromise;

  EditorSteps() = default;
  explicit EditorSteps(std::coroutine_handle<EditorStepsPromise> handle) : handle_(handle) {}
  EditorSteps(EditorSteps&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  EditorSteps& operator=(EditorSteps&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  EditorSteps(const EditorSteps&) = delete;
  EditorSteps& operator=(const EditorSteps&) = delete;
  ~EditorSteps() { Destroy(); }

  // Runs the body to its next yield; false once it has ended.
  bool Next();
  // What the last step yielded; the sequence must hold a body.
  EditorStepValue& Current();
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  void Destroy() {
    if (handle_) {
      handle_.destroy();
      handle_ = {};
    }
  }
  std::coroutine_handle<EditorStepsPromise> handle_;
};

struct EditorStepsPromise {
  EditorStepValue current;

  EditorSteps get_return_object() {
    return EditorSteps(std::coroutine_handle<EditorStepsPromise>::from_promise(*this));
  }
  static std::suspend_always initial_suspend() noexcept { return {}; }
  static std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  // The exception reaches whoever called Next(), and the sequence counts as ended.
  static void unhandled_exception() { throw; }

  std::suspend_always yield_value(EditorWaitForSeconds wait) {
    current = wait;
    return {};
  }
  std::suspend_always yield_value(EditorWebRequest request) {
    current = std::move(request);
    return {};
  }
  std::suspend_always yield_value(EditorSteps&& nested) {
    current = std::move(nested);
    return {};
  }
  template <class T>
  requires(!std::is_same_v<std::remove_cvref_t<T>, EditorWaitForSeconds> &&
           !std::is_same_v<std::remove_cvref_t<T>, EditorWebRequest> &&
           !std::is_same_v<std::remove_cvref_t<T>, EditorSteps>) std::suspend_always yield_value(T&& value) {
    current = std::any(std::forward<T>(value));
    return {};
  }
};

inline bool EditorSteps::Next() {
  if (!handle_ || handle_.done()) {
    return false;
  }
  handle_.resume();
  return !handle_.done();
}

inline EditorStepValue& EditorSteps::Current() { return handle_.promise().current; }

}  // namespace CorbelEngine
