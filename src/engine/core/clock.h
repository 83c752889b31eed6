#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// A device's sense of time: monotonic seconds for frames, and the wall clock for dates.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Seconds() const = 0;
  virtual std::int64_t UtcMilliseconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Seconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  std::int64_t UtcMilliseconds() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Time that moves only when told: tests and simulations step it, so nothing sleeps through game time.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::int64_t utcStartMilliseconds = 1'767'225'600'000) : utcStart_(utcStartMilliseconds) {}
  double Seconds() const override { return seconds_; }
  std::int64_t UtcMilliseconds() const override { return utcStart_ + static_cast<std::int64_t>(seconds_ * 1000.0); }
  void Advance(double seconds) { seconds_ += seconds; }

 private:
  std::int64_t utcStart_;
  double seconds_ = 0;
};

}  // namespace engine
