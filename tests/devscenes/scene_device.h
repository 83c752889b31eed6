#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "support/stand_in/online_device.h"
#include "support/stand_in/stand_in_world.h"

namespace devscenes_testing {

// A device on the stand-in services that knows every component of the game's and the developers'
// scenes, and keeps its whole log on its console.
class SceneDevice {
 public:
  explicit SceneDevice(testing_support::StandInWorld& world, std::uint64_t seed = 1,
                       std::shared_ptr<engine::Display> display = {});

  engine::Runtime& runtime() { return device.runtime(); }
  template <class Work>
  decltype(auto) Do(Work&& work) {
    engine::Runtime::Scope scope(device.runtime());
    return work();
  }
  bool Load(std::string_view scene, std::string& error);
  // Frames of 1/60 s until the condition holds; false when the time ran out.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds = 30);
  void Run(double seconds) { device.Run(seconds); }
  template <class T>
  T& Find() {
    return *Do([this] { return runtime().FindObjectOfType<T>(); });
  }
  // The text of the label on the object with that id in the loaded scene.
  std::string Text(std::string_view id);
  // The lines of the log so far that hold the text.
  int CountLines(std::string_view text);

  testing_support::OnlineDevice device;

 private:
  std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace devscenes_testing
