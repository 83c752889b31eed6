/*
 * Keeps the full orientation between frames and writes only its screen angle to the rectangle, so
 * turns about the other axes still accumulate.
 */
#include "toolkit/components/auto_rotate.h"

namespace CorbelEngine {

void AutoRotate::Start() { orientation_ = engine::rotation::FromScreenAngle(Rect().Rotation()); }

void AutoRotate::Update() {
  if (!rotate) return;
  const glm::vec3 step = rotation * speed * GetRuntime().GetTime().deltaTime;
  orientation_ = orientation_ * engine::rotation::FromEuler(step);
  Rect().SetRotation(engine::rotation::ScreenAngle(orientation_));
}

}  // namespace CorbelEngine
