#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

class RoutineScheduler;
struct RoutineTask;

// A step-wise routine: a coroutine that waits with `co_await NextFrame()`, `Seconds(0.5f)`, `Until(...)`
// or another Routine. It is started by a component (Component::StartRoutine), runs its first step at
// once, and ends with that component.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    // Ends a finished frame and carries on with the routine that awaited it.
    struct ToContinuation {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
      void await_resume() noexcept {}
    };
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ToContinuation final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }  // exceptions mark programming errors only
  };
  using CoroutineHandle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Awaiting a routine runs it inside the awaiting one until it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
  void await_resume() const noexcept {}

  CoroutineHandle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(CoroutineHandle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  CoroutineHandle handle_;
};

enum class WaitKind : std::uint8_t { None, NextFrame, EndOfFrame, FixedStep, GameSeconds, RealSeconds, Until, While };

// A wait condition kept by value in a small buffer. It may not own memory: g++ 12 frees a temporary
// that owns memory twice when it stands in a co_await expression, so conditions capture pointers
// (this, or a local of the routine) and plain values only, and the check is made at compile time.
class Condition {
 public:
  Condition() = default;
  template <class F>
  explicit Condition(F condition) {
    static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                  "a wait condition may capture only pointers and plain values");
    static_assert(sizeof(F) <= sizeof(storage_) && alignof(F) <= alignof(std::max_align_t),
                  "a wait condition may capture a few pointers at most");
    ::new (static_cast<void*>(storage_)) F(condition);
    call_ = [](const void* stored) { return static_cast<bool>((*static_cast<const F*>(stored))()); };
  }
  bool operator()() const { return call_ != nullptr && call_(storage_); }

 private:
  bool (*call_)(const void*) = nullptr;
  alignas(std::max_align_t) unsigned char storage_[4 * sizeof(void*)] = {};
};

struct Wait {
  WaitKind kind = WaitKind::None;
  double value = 0;  // seconds to wait, for the timed kinds
  Condition condition;
};

namespace detail {
void Suspend(RoutineTask& task, Wait wait);

struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoroutineHandle handle) const { Suspend(*handle.promise().task, wait); }
  void await_resume() const noexcept {}
};
static_assert(std::is_trivially_destructible_v<WaitAwaiter>);
}  // namespace detail

// Resumes after the next frame's updates.
inline detail::WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
// Resumes when this frame has been drawn.
inline detail::WaitAwaiter EndOfFrame() { return {{WaitKind::EndOfFrame, 0, {}}}; }
// Resumes after the next fixed step.
inline detail::WaitAwaiter NextFixedStep() { return {{WaitKind::FixedStep, 0, {}}}; }
// Resumes once this many seconds of game (scaled) time have passed.
inline detail::WaitAwaiter Seconds(double seconds) { return {{WaitKind::GameSeconds, seconds, {}}}; }
// Resumes once this many seconds of real time have passed, whatever the time scale.
inline detail::WaitAwaiter RealSeconds(double seconds) { return {{WaitKind::RealSeconds, seconds, {}}}; }
// Resumes in the first frame in which the condition holds (tested once per frame, after the updates).
template <class F>
detail::WaitAwaiter Until(F condition) {
  return {{WaitKind::Until, 0, Condition(condition)}};
}
// Resumes in the first frame in which the condition no longer holds.
template <class F>
detail::WaitAwaiter While(F condition) {
  return {{WaitKind::While, 0, Condition(condition)}};
}

}  // namespace engine
