#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/frame_system.h"
#include "toolbox/core/singleton_behaviour.h"
#include "toolbox/timers/timer_types.h"

namespace Kestrune::ToolBox::Common::Utilities::Timer {

// One-shot and periodic timers on the game clock (per frame) and the real clock (per fixed step).
// Additions and removals are staged and applied at the end of a tick, so callbacks may add and
// remove timers, their own included.
class TimerManager : public Core::SingletonBehaviour<TimerManager> {
 public:
  static constexpr std::string_view kTypeName = "TimerManager";
  static void Describe(engine::TypeBuilder<TimerManager>& /*type*/) {}

  struct TimerEntry {
    TimerType Type = TimerType::ONESHOT;
    TimerClock ClockType = TimerClock::REALTIME;
    std::any Context;
    Timer::TimerCallback TimerCallback;
    float Interval = 0;
    float CurrentTime = 0;
  };

  // An id from 1, or -1 for an interval that is not positive or a missing callback.
  static std::int64_t addTimer(TimerType type, TimerClock clock, float interval, std::any context,
                               TimerCallback callback);
  static void removeTimer(std::int64_t id);
  // Timers that will still fire, staged ones included: what an owner that went away left behind.
  std::size_t PendingCount();

  std::int64_t _addTimer(TimerType type, TimerClock clock, float interval, std::any context, TimerCallback callback);
  void _removeTimer(std::int64_t id);

  void Update() override;
  void FixedUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

 private:
  // Tells the frames when the first timer fires, staged ones included.
  struct DueReporter final : engine::FrameSystem {
    explicit DueReporter(TimerManager& owner) : timers(owner) {}
    double NextFrameDue() const override { return timers.NextFiring(); }
    TimerManager& timers;
  };
  double NextFiring();
  void Tick(TimerClock clock, float step);
  bool QueuedForRemoval(std::int64_t id);
  void ApplyStagedChanges();

  std::int64_t _timerIdCounter = 0;
  std::mutex _lock;
  std::map<std::int64_t, TimerEntry> _timerList;
  std::map<std::int64_t, TimerEntry> _timersToAdd;
  std::vector<std::int64_t> _timersToRemove;
  DueReporter _dueReporter{*this};
  bool _reporting = false;
};

}  // namespace Kestrune::ToolBox::Common::Utilities::Timer
