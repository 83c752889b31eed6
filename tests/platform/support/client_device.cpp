/*
 * Builds a runtime on a manual clock and moves it frame by frame, the clock before each frame.
 */
#include "platform/support/client_device.h"

#include <fstream>

namespace platform_tests {

ClientDevice::ClientDevice(bool withDisplay, bool withDataFolder) {
  engine::World world;
  world.clock = clock_;
  if (withDisplay) world.display = display_;
  if (withDataFolder) world.dataFolder = dataFolder();
  runtime_ = std::make_unique<engine::Runtime>(std::move(world));
}

void ClientDevice::Step(double seconds) {
  clock_->Advance(seconds);
  runtime_->Frame();
}

void ClientDevice::Run(double totalSeconds) {
  constexpr double kFrame = 1.0 / 60.0;
  // Adding 1/60 repeatedly can end a hair short of the total. The 1e-9 keeps Run(0.1) at six
  // frames instead of a seventh.
  for (double elapsed = 0; elapsed + 1e-9 < totalSeconds; elapsed += kFrame) Step(kFrame);
}

std::vector<std::string> ClientDevice::AnalyticsLines() const {
  // A file that does not exist gives an empty list, not an error.
  std::ifstream in(dataFolder() / "analytics.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace platform_tests
