/*
 * Drives a runtime by a manual clock, with no display or transports put into its world.
 */
#include "support/test_device.h"

#include <cstdlib>

namespace testing_support {

TestDevice::TestDevice(std::uint64_t seed) : clock_(std::make_shared<engine::ManualClock>()) {
  engine::World world;
  world.clock = clock_;
  world.seed = seed;
  if (const char* assets = std::getenv("TUMBLEYARD_ASSETS")) world.assetsFolder = assets;
  runtime_ = std::make_unique<engine::Runtime>(std::move(world));
}

void TestDevice::Step(double seconds) {
  clock_->Advance(seconds);
  runtime_->Frame();
}

void TestDevice::Run(double totalSeconds, double frameSeconds) {
  // Whole frames only: 0.05 s in frames of 0.02 s runs three and ends at 0.06 s.
  for (double elapsed = 0; elapsed + 1e-9 < totalSeconds; elapsed += frameSeconds) Step(frameSeconds);
}

}  // namespace testing_support
