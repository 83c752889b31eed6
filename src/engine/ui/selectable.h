#pragma once

#include "engine/core/engine.h"
#include "engine/gfx/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::ui {

// The base of widgets a finger works: whether it takes input, whether it is held down, and how it
// looks meanwhile. A group above that is not interactable makes it not interactable either.
class Selectable : public Component, public PressHandler {
 public:
  static constexpr std::string_view kTypeName = "Selectable";
  static void Describe(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable_)
        .Field("targetGraphic", &Selectable::targetGraphic_)
        .Field("disabledColor", &Selectable::disabledColor_);
  }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Its own flag, and every canvas group above it.
  bool IsInteractable() const;
  bool Pressed() const { return pressed_; }
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
  // Multiplies the colours of the widget's subtree while it is not interactable.
  gfx::Color DisabledColor() const { return disabledColor_; }

  // How far its content moves while held, in canvas units.
  virtual glm::vec2 PressedOffset() const { return {0, 0}; }
  // The smallest side of the area that takes its taps, in canvas units; art smaller than that is
  // surrounded by an invisible margin.
  virtual float MinimumHitSize() const { return 0; }

  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override { SetPressed(false); }
  void OnPressCancelled() override { SetPressed(false); }
  void OnDisable() override { SetPressed(false); }

 private:
  void SetPressed(bool pressed);
  bool interactable_ = true;
  Handle<Graphic> targetGraphic_;
  gfx::Color disabledColor_ = gfx::Color::White();
  bool pressed_ = false;
};

}  // namespace engine::ui
