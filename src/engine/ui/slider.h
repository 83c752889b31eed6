#pragma once

#include <array>
#include <string_view>

#include "engine/ui/callback.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between min and max that a finger sets by touching or dragging along it. It shows the
// value by stretching the fill rectangle from the start (or by its fill amount, when the fill is a
// filled image, as in a ring) and by placing the handle.
class Slider : public Selectable, public DragHandler {
 public:
  static constexpr std::string_view kTypeName = "Slider";
  static void Describe(TypeBuilder<Slider>& t) {
    t.Base<Selectable>("Selectable")
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("value", &Slider::value_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("direction", &Slider::direction_)
        .Field("fillRect", &Slider::fillRect_)
        .Field("handleRect", &Slider::handleRect_)
        .Field("onValueChanged", &Slider::onValueChanged_);
  }

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  void SetRange(float minValue, float maxValue);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);
  void SetFillRect(GameObject* fill);
  void SetHandleRect(GameObject* handle);
  Callback<float>& OnValueChanged() { return onValueChanged_; }

  void OnPointerDown(const PointerEventData& event) override;
  bool DragsAtOnce() const override { return true; }
  void OnDrag(const PointerEventData& event) override;
  void Awake() override { ShowValue(); }

 private:
  float Constrain(float value) const;
  void Apply(float value, bool notify);
  void ShowValue();
  void FollowPointer(glm::vec2 position);
  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Handle<GameObject> fillRect_;
  Handle<GameObject> handleRect_;
  Callback<float> onValueChanged_;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::SliderDirection> {
  static constexpr std::array<std::string_view, 4> names = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
};
