#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/gfx/bitmap.h"
#include "engine/gfx/color.h"
#include "engine/gfx/text_cache.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/pointer_router.h"

namespace engine {
class Camera;
}

namespace engine::ui {

// The widgets of one device: routes the pointer and keys to them before the updates, lays them out
// and draws them after. A frame in which nothing visible changed is neither laid out nor drawn, and
// without a visible display nothing is drawn at all.
class UiSystem final : public FrameSystem {
 public:
  explicit UiSystem(Runtime& runtime);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Made with the first canvas or layout of the device.
  static UiSystem& Of(Runtime& runtime) { return runtime.Local<UiSystem>(); }

  gfx::Color Background() const { return background_; }
  void SetBackground(gfx::Color color);
  LayoutPass& Layouts() { return layouts_; }
  PointerRouter& Router() { return router_; }
  // Labels of the device share one cache of rendered text.
  gfx::TextCache& TextCache() { return runtime_.Local<gfx::TextCache>(); }

  void BeforeUpdate() override;
  void Render() override;
  // What changed in a frame is taken to move on in the next, as an animation does, so a screen in
  // motion keeps the frame cap; once a frame changes nothing, and nothing waits to be drawn, the
  // widgets need no frame.
  double NextFrameDue() const override;

  // What the display showed last; empty without one.
  static gfx::Bitmap Screenshot(Runtime& runtime);

 private:
  void Draw(Display& display, std::vector<Handle<Camera>> effectCameras);
  Runtime& runtime_;
  LayoutPass layouts_;
  PointerRouter router_;
  gfx::Color background_ = gfx::Color::FromBytes(0x08, 0x2E, 0x33);
  bool missedWhileHidden_ = false;
  bool drewEffects_ = false;
  bool changed_ = false;
};

}  // namespace engine::ui
