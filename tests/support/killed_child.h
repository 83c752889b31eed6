#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace testing_support {

// What a child process had confirmed when it was killed.
struct KilledChild {
  bool reported = false;   // it confirmed at least one step
  std::int64_t last = -1;  // the last step it confirmed
  bool killed = false;     // SIGKILL ended it, rather than an exit of its own
};

using ReportStep = std::function<void(std::int64_t step)>;

// Runs the work in a child process, which confirms each step it has finished through the given call,
// and ends it with SIGKILL at a moment picked by the seed within the span after its first confirmation:
// as a machine that loses power, with no chance to finish anything. The work must never return.
KilledChild RunAndKill(const std::function<void(const ReportStep&)>& work, std::chrono::microseconds span,
                       std::uint64_t seed);

}  // namespace testing_support
