#pragma once

#include "engine/ui/callback.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle_group.h"

namespace engine::ui {

// On or off; a tap flips it. In a group, turning one on turns the others off, and unless the
// group allows it the one that is on stays on when tapped. The tick graphic shows while on.
class Toggle : public Selectable {
 public:
  static constexpr std::string_view kTypeName = "Toggle";
  static void Describe(TypeBuilder<Toggle>& t) {
    t.Base<Selectable>("Selectable")
        .Field("isOn", &Toggle::isOn_)
        .Field("group", &Toggle::group_)
        .Field("graphic", &Toggle::graphic_)
        .Field("onValueChanged", &Toggle::onValueChanged_)
        .Field("pressedSink", &Toggle::pressedSink_);
  }

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  Graphic* Tick() const { return graphic_.Get(); }
  void SetTick(Graphic* graphic);
  Callback<bool>& OnValueChanged() { return onValueChanged_; }

  glm::vec2 PressedOffset() const override { return {0, pressedSink_}; }
  float MinimumHitSize() const override { return 110; }
  void OnPointerClick(const PointerEventData&) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(bool on, bool notify);
  void ShowTick();
  bool isOn_ = false;
  Handle<ToggleGroup> group_;
  Handle<Graphic> graphic_;
  Callback<bool> onValueChanged_;
  float pressedSink_ = 8;
};

}  // namespace engine::ui
