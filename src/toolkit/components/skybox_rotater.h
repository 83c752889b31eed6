#pragma once

#include <string_view>

#include "engine/core/engine.h"

namespace CorbelEngine {

// Turns the skybox with the game clock: its angle is the time times the speed, so switching the
// turning off and on again jumps to where the clock has got to.
class SkyboxRotater : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SkyboxRotater";
  static void Describe(engine::TypeBuilder<SkyboxRotater>& t) {
    t.Field("RotationPerSecond", &SkyboxRotater::RotationPerSecond)
        .Field("rotate", &SkyboxRotater::rotate)
        .Handler("ToggleSkyboxRotation", &SkyboxRotater::ToggleSkyboxRotation);
  }

  void ToggleSkyboxRotation() { rotate = !rotate; }
  void Update() override;

 private:
  float RotationPerSecond = 1;  // degrees
  bool rotate = false;
};

}  // namespace CorbelEngine
