#pragma once

#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/gfx/bitmap.h"

namespace engine {

// What looks at the scene. The canvas is drawn flat, so a camera is its orthographic view: it shows
// twice its orthographic size in height, and as much width as the screen's shape gives. Image
// effects on its object rework each image it renders, in component order.
class Camera : public Component {
 public:
  static constexpr std::string_view kTypeName = "Camera";
  static void Describe(TypeBuilder<Camera>& t) { t.Field("orthographicSize", &Camera::orthographicSize_); }

  // The first enabled camera of the loaded scenes, if any.
  static Camera* Main(Runtime& runtime);
  // The enabled cameras on active objects, in the order they came on; kept as they change, since the
  // canvas asks for them every frame.
  static const std::vector<Camera*>& Live(Runtime& runtime);

  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }

  // The image after every enabled effect on the camera's object has reworked it.
  gfx::Bitmap ApplyImageEffects(gfx::Bitmap rendered) const;
  bool HasImageEffects() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float orthographicSize_ = 960;  // half the canvas's height
};

}  // namespace engine
