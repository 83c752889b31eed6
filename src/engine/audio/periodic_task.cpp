/*
 * One worker thread waits on a condition variable, whose mutex guards the flags that Wake and the
 * destructor set.
 */
#include "engine/audio/periodic_task.h"

namespace engine::audio {

// thread_ is declared last, so all that Run uses exists before it starts.
PeriodicTask::PeriodicTask(std::chrono::milliseconds period, std::function<bool()> work)
    : period_(period), work_(std::move(work)), thread_([this] { Run(); }) {}

PeriodicTask::~PeriodicTask() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_one();
  thread_.join();
}

void PeriodicTask::Wake() {
  {
    const std::lock_guard lock(mutex_);
    woken_ = true;
  }
  changed_.notify_one();
}

void PeriodicTask::Run() {
  std::unique_lock lock(mutex_);
  bool busy = false;
  while (!stopping_) {
    if (busy) {
      // A Wake does not shorten this wait; the pass that follows serves it.
      changed_.wait_for(lock, period_, [this] { return stopping_; });
    } else {
      changed_.wait(lock, [this] { return stopping_ || woken_; });
    }
    if (stopping_) break;
    // Cleared before the work, so a Wake during it is kept and brings another pass even if the
    // work answers false.
    woken_ = false;
    // Unlocked, so that Wake never waits for the work.
    lock.unlock();
    busy = work_();
    lock.lock();
  }
}

}  // namespace engine::audio
