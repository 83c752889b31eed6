#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
 public:
  static constexpr std::string_view kTypeName = "ToggleGroup";
  static void Describe(TypeBuilder<ToggleGroup>& t) {
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_)
        .Handler("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
  }

  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
  // The enabled toggles of the group that are on.
  std::vector<Toggle*> ActiveToggles() const;
  bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
  // Turns every toggle off, whether or not the group allows it, telling each one's listeners.
  void SetAllTogglesOff();

  // Kept by the toggles themselves.
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  void TurnedOn(Toggle& toggle, bool notify);

 private:
  bool allowSwitchOff_ = false;
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine::ui
