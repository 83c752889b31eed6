#pragma once

#include "engine/ui/callback.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

// A tap target: its content sinks while held, and a tap that ends on it invokes onClick.
class Button : public Selectable {
 public:
  static constexpr std::string_view kTypeName = "Button";
  static void Describe(TypeBuilder<Button>& t) {
    t.Base<Selectable>("Selectable").Field("onClick", &Button::onClick_).Field("pressedSink", &Button::pressedSink_);
  }

  Callback<>& OnClick() { return onClick_; }

  glm::vec2 PressedOffset() const override { return {0, pressedSink_}; }
  float MinimumHitSize() const override { return 110; }
  void OnPointerClick(const PointerEventData&) override;

 private:
  Callback<> onClick_;
  float pressedSink_ = 8;
};

}  // namespace engine::ui
