#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/engine.h"
#include "engine/math/rotation.h"

namespace CorbelEngine {

// Spins its object by Euler angles per second, about its own axes; the screen shows the turn about
// the axis out of it.
class AutoRotate : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "AutoRotate";
  static void Describe(engine::TypeBuilder<AutoRotate>& t) {
    t.Field("rotation", &AutoRotate::rotation).Field("speed", &AutoRotate::speed).Field("rotate", &AutoRotate::rotate);
  }

  void Start() override;
  void Update() override;
  void Set(glm::vec3 degreesPerSecond, float factor, bool on) {
    rotation = degreesPerSecond;
    speed = factor;
    rotate = on;
  }

 private:
  glm::vec3 rotation{0, 0, 0};
  float speed = 0;
  bool rotate = false;
  engine::Quaternion orientation_;
};

}  // namespace CorbelEngine
