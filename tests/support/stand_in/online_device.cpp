#include "support/stand_in/online_device.h"

#include <unistd.h>

#include <cstdlib>
#include <random>

namespace testing_support {

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The random part keeps two devices apart that share a seed within one process.
std::filesystem::path FreshFolder(std::uint64_t seed) {
  std::random_device entropy;
  auto folder = std::filesystem::temp_directory_path() /
                ("device-" + std::to_string(::getpid()) + "-" + std::to_string(seed) + "-" + std::to_string(entropy()));
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

OnlineDevice::OnlineDevice(StandInWorld& world, std::uint64_t seed, std::shared_ptr<engine::Display> display,
                           std::optional<server::rooms::LinkDelays> delays)
    : world_(world), seed_(seed), display_(std::move(display)), delays_(delays), dataFolder_(FreshFolder(seed)) {
  Restart();
}

void OnlineDevice::Restart() {
  // The old runtime goes first, so two never work on the same data folder.
  runtime_.reset();
  engine::World outside;
  outside.display = display_;
  outside.clock = clock_;
  outside.seed = seed_;
  outside.dataFolder = dataFolder_;
  if (const char* assets = std::getenv("TUMBLEYARD_ASSETS")) outside.assetsFolder = assets;
  // Attaching writes the transports into this world, so it must come before the move.
  world_.Attach(outside, delays_);
  runtime_ = std::make_unique<engine::Runtime>(std::move(outside));
}

OnlineDevice::~OnlineDevice() {
  // The runtime ends before its folder is deleted.
  runtime_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder_, ignored);
}

void OnlineDevice::Step(double seconds) {
  clock_->Advance(seconds);
  runtime_->Frame();
}

void OnlineDevice::Run(double totalSeconds) {
  // Sums of 1/60 can land just under the total; the tolerance then prevents an extra frame, so one
  // second is 60 frames.
  for (double elapsed = 0; elapsed + 1e-9 < totalSeconds; elapsed += kFrame) Step(kFrame);
}

void RunTogether(std::initializer_list<OnlineDevice*> devices, double totalSeconds) {
  for (double elapsed = 0; elapsed + 1e-9 < totalSeconds; elapsed += kFrame) {
    // Taking turns frame by frame keeps clocks that started equal within one frame of each other.
    for (OnlineDevice* device : devices) device->Step(kFrame);
  }
}

}  // namespace testing_support
