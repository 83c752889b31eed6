/*
 * Keeps an on/off state, its tick graphic and its group in step. Clicks and setters meet in Apply,
 * which updates the toggle, then tells the group, then the listeners.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowTick();
  Owner().Touch();
  // Group code may run callbacks that destroy this toggle; the handle reveals that before members
  // are used again.
  Handle<Toggle> self(this);
  if (on && group_) group_->TurnedOn(*this, notify);
  if (notify && self) onValueChanged_.Invoke(Owner(), on);
}

void Toggle::ShowTick() {
  if (graphic_) graphic_->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_ == Handle<ToggleGroup>(group)) return;
  if (group_) group_->Unregister(*this);
  group_ = group;
  // An inactive toggle waits for OnEnable to register it.
  if (group_ && ActiveAndEnabled()) {
    group_->Register(*this);
    if (isOn_) group_->TurnedOn(*this, true);
  }
}

void Toggle::SetTick(Graphic* graphic) {
  graphic_ = graphic;
  ShowTick();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  // When the group forbids switching off, clicking the toggle that is on changes nothing.
  if (isOn_ && group_ && !group_->AllowSwitchOff()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  ShowTick();
  if (group_) group_->Register(*this);
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (group_) group_->Unregister(*this);
}

}  // namespace engine::ui
