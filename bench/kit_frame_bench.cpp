/*
 * Times one frame of the "Kit" scene in four cases: its figures held or moving, each with a
 * recording display and with none. Every benchmark builds its own KitDevice, whose constructor
 * loads the scene and runs three frames, so that first-time work stays out of the figures.
 * RunFrames then times Step alone and reports how many presents a frame caused. The clock is
 * manual, so a frame moves the scene on by 1/60 s however long it took to compute.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/figure/figure.h"
#include "engine/register_types.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/ui_test_device.h"

namespace {

// A variable that is set but empty counts as unset, and the compiled-in folder is used.
std::filesystem::path AssetsFolder() {
  if (const char* assets = std::getenv("TUMBLEYARD_ASSETS"); assets != nullptr && *assets != '\0') return assets;
  return TUMBLEYARD_ASSETS_DIR;
}

// The kit scene on a device with a manual clock, with or without a screen.
class KitDevice {
 public:
  explicit KitDevice(std::shared_ptr<ui_testing::RecordingDisplay> display) : display_(std::move(display)) {
    engine::World world;
    world.clock = clock_;
    world.assetsFolder = AssetsFolder();
    world.display = display_;
    runtime_ = std::make_unique<engine::Runtime>(std::move(world));
    engine::RegisterEngineTypes(runtime_->Types());
    std::string error;
    // Throwing here keeps a benchmark from timing a device with no scene on it.
    if (!runtime_->Local<engine::SceneLibrary>().LoadScene("Kit", &error)) throw std::runtime_error(error);
    for (int i = 0; i < 3; ++i) Step();  // laid out, rasterised and drawn once
  }

  void Step() {
    clock_->Advance(1.0 / 60.0);
    runtime_->Frame();
  }
  // Holds every figure of the scene, so that nothing on it moves.
  void Freeze() {
    for (engine::Scene* scene : runtime_->LoadedScenes()) {
      for (std::size_t i = 0; i < scene->RootCount(); ++i) {
        for (auto* figure : scene->Root(i).GetComponentsInChildren<engine::figure::Figure>()) figure->SetFreeze(true);
      }
    }
    // One untimed frame after the freeze takes up whatever the change itself causes.
    Step();
  }
  int Presents() const { return display_ ? display_->presents : 0; }

 private:
  std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
  std::shared_ptr<ui_testing::RecordingDisplay> display_;
  std::unique_ptr<engine::Runtime> runtime_;
};

void RunFrames(benchmark::State& state, KitDevice& device) {
  // The display has already counted the presents of the warm-up frames, so only the difference
  // belongs to this run. kAvgIterations divides it by the iterations: 600 presents over 600 frames
  // show as 1, and a device without a display shows 0.
  const int before = device.Presents();
  for (auto _ : state) device.Step();
  state.counters["presents/frame"] =
      benchmark::Counter(static_cast<double>(device.Presents() - before), benchmark::Counter::kAvgIterations);
}

void IdleFrameWithoutDisplay(benchmark::State& state) {
  KitDevice device(nullptr);
  device.Freeze();
  RunFrames(state, device);
}
BENCHMARK(IdleFrameWithoutDisplay);

void IdleFrameWithDisplay(benchmark::State& state) {
  KitDevice device(std::make_shared<ui_testing::RecordingDisplay>());
  device.Freeze();
  RunFrames(state, device);
}
BENCHMARK(IdleFrameWithDisplay);

// The scene as it ships: its die rolls, so the canvas is drawn again each frame.
void RollingDieWithoutDisplay(benchmark::State& state) {
  KitDevice device(nullptr);
  RunFrames(state, device);
}
BENCHMARK(RollingDieWithoutDisplay);

void RollingDieWithDisplay(benchmark::State& state) {
  KitDevice device(std::make_shared<ui_testing::RecordingDisplay>());
  RunFrames(state, device);
}
BENCHMARK(RollingDieWithDisplay);

}  // namespace
