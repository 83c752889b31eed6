/*
 * Runs coroutines as tasks, each a stack of nested frames of which only the innermost is resumed.
 * Awaiting a child routine pushes its frame, and a finished child pops itself and continues its
 * parent. A wait is recorded through detail::Suspend, which stamps the task with the frame, a
 * sequence number and, for timed waits, a deadline; the three resume passes compare those stamps
 * with the present state to pick who goes on. Ended and stopped tasks stay in tasks_ until a pass
 * compacts them.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/object.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::ToContinuation::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
  // The promise lives inside the frame, so both pointers are copied out before destroy() frees it.
  // Returning the parent resumes it directly; a root has none, and the noop handle gives control
  // back to Resume.
  std::coroutine_handle<> next = self.promise().continuation;
  RoutineTask* owner = self.promise().task;
  if (owner != nullptr && !owner->frames.empty() && owner->frames.back() == self) owner->frames.pop_back();
  self.destroy();
  return next ? next : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  CoroutineHandle child = Release();
  RoutineTask* task = parent.promise().task;
  child.promise().task = task;
  child.promise().continuation = parent;
  // From here the task's frame stack owns the child: it is destroyed by ToContinuation when it
  // ends or by Finish when the task is stopped.
  task->frames.push_back(child);
  return child;
}

void detail::Suspend(RoutineTask& task, Wait wait) { task.scheduler->Suspend(task, wait); }

RoutineScheduler::~RoutineScheduler() {
  for (auto& task : tasks_) Finish(*task);
}

RoutineId RoutineScheduler::Start(const Object& owner, Handle<Object> ownerHandle, Routine routine) {
  auto task = std::make_unique<RoutineTask>();
  task->id = nextId_++;
  task->owner = &owner;
  task->ownerHandle = std::move(ownerHandle);
  task->scheduler = this;
  Routine::CoroutineHandle root = routine.Release();
  // An empty routine yields 0, which is no task's id because nextId_ starts at 1.
  if (!root) return 0;
  root.promise().task = task.get();
  task->frames.push_back(root);
  // The first step may start more routines and reallocate tasks_; the task itself is on the heap,
  // so this reference holds.
  RoutineTask& started = *task;
  tasks_.push_back(std::move(task));
  Resume(started);
  return started.id;
}

void RoutineScheduler::Suspend(RoutineTask& task, Wait wait) {
  task.wait = wait;
  task.frame = time_.frameCount;
  task.sequence = sequence_++;
  task.fixedSteps = fixedSteps_;
  if (wait.kind == WaitKind::GameSeconds) task.deadline = time_.time + wait.value;
  if (wait.kind == WaitKind::RealSeconds) task.deadline = time_.realtimeSinceStartup + wait.value;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  if (task.stopped || task.frames.empty()) return;
  task.wait = {};
  task.running = true;
  ++resuming_;
  task.frames.back().resume();
  --resuming_;
  // Cleared before the check below, or Finish would take the step for still running and leave the
  // frames of a routine that stopped itself.
  task.running = false;
  if (task.stopped) Finish(task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
  task.stopped = true;
  if (task.running) return;  // the running step ends first; its frames go when it suspends
  // Innermost first, so a child's locals go before those of the parent that awaits it.
  while (!task.frames.empty()) {
    Routine::CoroutineHandle frame = task.frames.back();
    task.frames.pop_back();
    frame.destroy();
  }
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& task : tasks_) {
    if (task->id == id) Finish(*task);
  }
}

void RoutineScheduler::StopAll(const Object& owner) {
  for (auto& task : tasks_) {
    if (task->owner == &owner) Finish(*task);
  }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [id](const auto& task) { return task->id == id && !task->stopped && !task->frames.empty(); });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(
      tasks_.begin(), tasks_.end(), [](const auto& task) { return !task->stopped && !task->frames.empty(); }));
}

bool RoutineScheduler::DueAfterUpdate(const RoutineTask& task, std::uint64_t limit) const {
  // A wait begun in this frame is not over in it, even for zero seconds: one made in frame 7 is
  // first looked at in frame 8.
  if (task.sequence >= limit || task.frame >= time_.frameCount) return false;
  switch (task.wait.kind) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::GameSeconds:
      return time_.time >= task.deadline;
    case WaitKind::RealSeconds:
      return time_.realtimeSinceStartup >= task.deadline;
    case WaitKind::Until:
      return task.wait.condition();
    case WaitKind::While:
      return !task.wait.condition();
    default:
      return false;
  }
}

bool RoutineScheduler::DueAfterFixedStep(const RoutineTask& task, std::uint64_t limit) const {
  return task.wait.kind == WaitKind::FixedStep && task.sequence < limit && task.fixedSteps < fixedSteps_;
}

bool RoutineScheduler::DueAtEndOfFrame(const RoutineTask& task, std::uint64_t limit) const {
  // Without a frame test, a wait begun during Update ends in the same frame; one begun in this
  // very pass fails the limit and takes the next.
  return task.wait.kind == WaitKind::EndOfFrame && task.sequence < limit;
}

double RoutineScheduler::NextDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (const auto& task : tasks_) {
    if (task->stopped || task->frames.empty()) continue;
    due = std::min(due, RealDeadline(*task));
  }
  return due;
}

double RoutineScheduler::RealDeadline(const RoutineTask& task) const {
  const double now = time_.realtimeSinceStartup;
  switch (task.wait.kind) {
    case WaitKind::None:
      return std::numeric_limits<double>::infinity();
    case WaitKind::GameSeconds:
      // Stopped game time never ends the wait; a frame will come for whatever starts it again.
      if (time_.timeScale <= 0) return std::numeric_limits<double>::infinity();
      // Turns remaining game time into real time: deadline 12 at game time 11 with timeScale 0.5
      // is 2 real seconds away.
      return now + std::max(0.0, task.deadline - time_.time) / time_.timeScale;
    case WaitKind::RealSeconds:
      return task.deadline;
    default:
      return now;
  }
}

void RoutineScheduler::ResumeDue(bool (RoutineScheduler::*due)(const RoutineTask&, std::uint64_t) const) {
  // Both bounds are fixed up front. A routine that waits again during the pass gets a sequence at
  // or above limit, so it cannot be resumed twice, and tasks started meanwhile lie beyond count.
  // Indexing survives the reallocation they may cause.
  const std::uint64_t limit = sequence_;
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineTask& task = *tasks_[i];
    if (task.stopped || task.running || task.frames.empty()) continue;
    if (!task.ownerHandle) {
      Finish(task);
      continue;
    }
    if ((this->*due)(task, limit)) Resume(task);
  }
  Compact();
}

void RoutineScheduler::ResumeAfterFixedStep() {
  ++fixedSteps_;
  ResumeDue(&RoutineScheduler::DueAfterFixedStep);
}
void RoutineScheduler::ResumeAfterUpdate() { ResumeDue(&RoutineScheduler::DueAfterUpdate); }
void RoutineScheduler::ResumeAtEndOfFrame() { ResumeDue(&RoutineScheduler::DueAtEndOfFrame); }

void RoutineScheduler::Compact() {
  // A Resume further up the stack still holds a reference to its task, so nothing is erased until
  // the outermost one has returned.
  if (resuming_ > 0) return;
  std::erase_if(tasks_, [](const auto& task) { return !task->running && (task->stopped || task->frames.empty()); });
}

}  // namespace engine
