#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace engine {

class Object;
using RoutineId = std::uint64_t;

struct RoutineTask {
  RoutineId id = 0;
  const Object* owner = nullptr;
  Handle<Object> ownerHandle;
  RoutineScheduler* scheduler = nullptr;
  std::vector<Routine::CoroutineHandle> frames;  // outermost first; the last one is resumed
  Wait wait;
  double deadline = 0;
  std::int64_t frame = 0;
  std::uint64_t sequence = 0;
  std::uint64_t fixedSteps = 0;
  bool running = false;
  bool stopped = false;
};

// Runs the routines of one runtime and resumes each when its wait is over.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the first step at once; the routine then lives until it ends, is stopped, or its owner dies.
  RoutineId Start(const Object& owner, Handle<Object> ownerHandle, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Object& owner);
  bool IsRunning(RoutineId id) const;
  std::size_t Count() const;

  // The real time by which some routine's wait may be over: now for the waits that are checked in
  // every frame or step, the deadline for the timed ones.
  double NextDue() const;

  void ResumeAfterFixedStep();
  void ResumeAfterUpdate();
  void ResumeAtEndOfFrame();

 private:
  friend void detail::Suspend(RoutineTask& task, Wait wait);
  void Suspend(RoutineTask& task, Wait wait);
  void Resume(RoutineTask& task);
  void Finish(RoutineTask& task);
  void ResumeDue(bool (RoutineScheduler::*due)(const RoutineTask&, std::uint64_t) const);
  bool DueAfterUpdate(const RoutineTask& task, std::uint64_t limit) const;
  bool DueAfterFixedStep(const RoutineTask& task, std::uint64_t limit) const;
  bool DueAtEndOfFrame(const RoutineTask& task, std::uint64_t limit) const;
  double RealDeadline(const RoutineTask& task) const;
  void Compact();

  const Time& time_;
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  RoutineId nextId_ = 1;
  std::uint64_t sequence_ = 0;
  std::uint64_t fixedSteps_ = 0;
  int resuming_ = 0;
};

}  // namespace engine
