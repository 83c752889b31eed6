#pragma once

#include <string_view>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace CorbelEngine::Utils {

// Stretches the picture on its object over the main camera's whole view: once when it starts, then
// every fixed step while asked to.
class AutoStretchSprite : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "AutoStretchSprite";
  static void Describe(engine::TypeBuilder<AutoStretchSprite>& t) {
    t.Field("ExecuteOnUpdate", &AutoStretchSprite::ExecuteOnUpdate);
  }

  void Start() override;
  void FixedUpdate() override {
    if (ExecuteOnUpdate) Resize();
  }
  void Resize();

 private:
  bool ExecuteOnUpdate = true;
  engine::Handle<engine::ui::Image> spriteRenderer;
  engine::Handle<engine::Camera> mainCamera;
};

}  // namespace CorbelEngine::Utils
