#include "match/ui/screen_switch.h"

#include "match/ui/ui_controller.h"

namespace Kestrune::Tumbleyard::UI {

// A screen whose closing still plays is shown again: else its closing would end with it gone.
void ShowScreen(ScreenSlot slot) {
  UIBase* screen = UIController::Instance().ScreenAt(slot);
  if (screen != nullptr && (!screen->IsShown() || screen->IsHiding())) screen->Show();
}

void HideScreen(ScreenSlot slot) {
  if (UIBase* screen = UIController::Instance().ScreenAt(slot); screen != nullptr && screen->IsShown()) screen->Hide();
}

}  // namespace Kestrune::Tumbleyard::UI
