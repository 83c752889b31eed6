#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "support/stand_in/stand_in_world.h"

namespace testing_support {

// A device of a test that reaches the stand-in services: a manual clock, a data folder of its own and
// no display. Its runtime is current only while it runs a frame, so several play in one process.
class OnlineDevice {
 public:
  // A display, when given, draws every frame; delays, when given, are the device's own network.
  explicit OnlineDevice(StandInWorld& world, std::uint64_t seed = 1, std::shared_ptr<engine::Display> display = {},
                        std::optional<server::rooms::LinkDelays> delays = std::nullopt);
  ~OnlineDevice();
  OnlineDevice(const OnlineDevice&) = delete;
  OnlineDevice& operator=(const OnlineDevice&) = delete;

  engine::Runtime& runtime() { return *runtime_; }
  engine::ManualClock& clock() { return *clock_; }
  const engine::ManualClock& clock() const { return *clock_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  // Advances the clock, then runs one frame.
  void Step(double seconds = 1.0 / 60.0);
  void Run(double totalSeconds);
  // As the phone's game is closed and opened again: a new runtime on the same data folder and clock.
  void Restart();

 private:
  StandInWorld& world_;
  std::uint64_t seed_;
  std::shared_ptr<engine::Display> display_;
  std::optional<server::rooms::LinkDelays> delays_;
  std::filesystem::path dataFolder_;
  std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Runtime> runtime_;
};

// Frames of 1/60 s on every device in turn until each clock has advanced by the total.
void RunTogether(std::initializer_list<OnlineDevice*> devices, double totalSeconds);

}  // namespace testing_support
