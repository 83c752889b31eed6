/*
 * Fills one title and value row, picks which of its two backgrounds is active, copies the value on
 * a click and animates the row in.
 */
#include "app/menus/profile_entry.h"

#include <utility>

#include "engine/core/display.h"
#include "engine/core/runtime.h"
#include "engine/tween/object_tweens.h"

namespace app {

void ProfileEntry::SetText(std::string aStrTitle, std::string aStrValue) {
  if (_Title) _Title->SetText(std::move(aStrTitle));
  if (_Value) _Value->SetText(std::move(aStrValue));
}

void ProfileEntry::SetBG(bool bDark) {
  if (_darkBG) _darkBG->SetActive(bDark);
  if (_faintBG) _faintBG->SetActive(!bDark);
}

void ProfileEntry::onClickEntry() {
  if (!_bCopyOnClick || !_Value) return;
  if (const auto& display = GetRuntime().GetWorld().display) display->SetClipboardText(_Value->Text());
}

void ProfileEntry::Show(float aShowAnimDelay) {
  // Flattened before it is activated, so the row does not stand at full height while the tween
  // waits out its delay.
  Owner().Rect().SetLocalScale({1, 0, 0});
  engine::tween::ScaleTo(Owner(), {1, 1, 1}, kShowSeconds)->SetDelay(aShowAnimDelay);
  Owner().SetActive(true);
}

}  // namespace app
