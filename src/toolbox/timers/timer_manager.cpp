#include "toolbox/timers/timer_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "toolbox/logging/log.h"

namespace Kestrune::ToolBox::Common::Utilities::Timer {

using Logger::Log;

std::int64_t TimerManager::addTimer(TimerType type, TimerClock clock, float interval, std::any context,
                                    TimerCallback callback) {
  return Instance()._addTimer(type, clock, interval, std::move(context), std::move(callback));
}

void TimerManager::removeTimer(std::int64_t id) { Instance()._removeTimer(id); }

std::int64_t TimerManager::_addTimer(TimerType type, TimerClock clock, float interval, std::any context,
                                     TimerCallback callback) {
  if (!(interval > 0) || !callback) {
    Log::Error("TIMER: AddTimer: Invalid argument => interval={0} callback={1}", interval,
               callback ? "set" : "missing");
    return -1;
  }
  std::lock_guard lock(_lock);
  std::int64_t id = _timerIdCounter + 1;
  _timersToAdd.emplace(id, TimerEntry{type, clock, std::move(context), std::move(callback), interval, 0});
  _timerIdCounter = id;
  return id;
}

void TimerManager::_removeTimer(std::int64_t id) {
  if (id <= 0) return;
  std::lock_guard lock(_lock);
  if (_timersToAdd.erase(id) > 0) return;
  if (_timerList.contains(id) &&
      std::find(_timersToRemove.begin(), _timersToRemove.end(), id) == _timersToRemove.end()) {
    _timersToRemove.push_back(id);
  }
}

void TimerManager::Update() { Tick(TimerClock::GAMETIME, GetRuntime().GetTime().deltaTime); }

void TimerManager::FixedUpdate() { Tick(TimerClock::REALTIME, GetRuntime().GetTime().fixedDeltaTime); }

void TimerManager::OnEnable() {
  if (std::exchange(_reporting, true)) return;
  GetRuntime().AddSystem(_dueReporter);
}

void TimerManager::OnDisable() {
  if (!std::exchange(_reporting, false)) return;
  GetRuntime().RemoveSystem(_dueReporter);
}

// Both clocks advance with game time: the real-clock timers by fixed steps of scaled seconds. A staged
// timer counts from the tick that takes it in, so that tick comes at once.
double TimerManager::NextFiring() {
  const engine::Time& time = GetRuntime().GetTime();
  std::lock_guard lock(_lock);
  if (!_timersToAdd.empty()) return time.realtimeSinceStartup;
  if (time.timeScale <= 0) return engine::kNoFrameDue;
  float shortest = std::numeric_limits<float>::infinity();
  for (const auto& [id, timer] : _timerList) shortest = std::min(shortest, timer.Interval - timer.CurrentTime);
  if (shortest == std::numeric_limits<float>::infinity()) return engine::kNoFrameDue;
  return time.realtimeSinceStartup + std::max(0.0f, shortest) / time.timeScale;
}

std::size_t TimerManager::PendingCount() {
  std::lock_guard lock(_lock);
  std::size_t count = 0;
  for (const auto* timers : {&_timerList, &_timersToAdd}) {
    for (const auto& [id, timer] : *timers) {
      if (std::find(_timersToRemove.begin(), _timersToRemove.end(), id) == _timersToRemove.end()) ++count;
    }
  }
  return count;
}

bool TimerManager::QueuedForRemoval(std::int64_t id) {
  std::lock_guard lock(_lock);
  return std::find(_timersToRemove.begin(), _timersToRemove.end(), id) != _timersToRemove.end();
}

void TimerManager::Tick(TimerClock clock, float step) {
  // Only this pass changes the active set, so it walks it without the lock.
  for (auto& [id, timer] : _timerList) {
    if (timer.ClockType != clock || QueuedForRemoval(id)) continue;
    timer.CurrentTime += step;
    if (timer.CurrentTime < timer.Interval) continue;
    timer.TimerCallback(id, timer.Context);
    timer.CurrentTime = 0;
    if (timer.Type == TimerType::ONESHOT) {
      std::lock_guard lock(_lock);
      if (std::find(_timersToRemove.begin(), _timersToRemove.end(), id) == _timersToRemove.end()) {
        _timersToRemove.push_back(id);
      }
    }
  }
  ApplyStagedChanges();
}

void TimerManager::ApplyStagedChanges() {
  std::lock_guard lock(_lock);
  for (std::int64_t id : _timersToRemove) _timerList.erase(id);
  _timersToRemove.clear();
  _timerList.merge(_timersToAdd);
  _timersToAdd.clear();
}

}  // namespace Kestrune::ToolBox::Common::Utilities::Timer
