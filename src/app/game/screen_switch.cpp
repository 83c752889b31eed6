#include "app/game/screen_switch.h"

#include "match/ui/ui_controller.h"

namespace app {

using Kestrune::Tumbleyard::UI::ScreenSlot;
using Kestrune::Tumbleyard::UI::UIBase;
using Kestrune::Tumbleyard::UI::UIController;

// A screen whose closing still plays is shown again: else its closing would end with it gone.
void ShowScreen(ScreenSlot slot) {
  UIBase* screen = UIController::Instance().ScreenAt(slot);
  if (screen != nullptr && (!screen->IsShown() || screen->IsHiding())) screen->Show();
}

void HideScreen(ScreenSlot slot) {
  if (UIBase* screen = UIController::Instance().ScreenAt(slot); screen != nullptr && screen->IsShown()) screen->Hide();
}

}  // namespace app
