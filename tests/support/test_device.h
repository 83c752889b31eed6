#pragma once

#include <memory>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"

namespace testing_support {

// A device for tests: a manual clock, no display, no sound. Step() runs frames of a chosen length.
class TestDevice {
 public:
  explicit TestDevice(std::uint64_t seed = 1);
  engine::Runtime& runtime() { return *runtime_; }
  engine::ManualClock& clock() { return *clock_; }
  // Runs one frame after advancing the clock by the given seconds.
  void Step(double seconds = 1.0 / 60.0);
  // Runs frames of the given length until the clock has advanced by the total.
  void Run(double totalSeconds, double frameSeconds = 1.0 / 60.0);

 private:
  std::shared_ptr<engine::ManualClock> clock_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testing_support
