#include "app/game/screen_switch.h"

#include "match/ui/ui_controller.h"

namespace app {

using Kestrune::Tumbleyard::UI::ScreenSlot;
using Kestrune::Tumbleyard::UI::UIBase;
using Kestrune::Tumbleyard::UI::UIController;

void ShowScreen(ScreenSlot slot) {
  if (UIBase* screen = UIController::Instance().ScreenAt(slot); screen != nullptr && !screen->IsShown()) screen->Show();
}

void HideScreen(ScreenSlot slot) {
  if (UIBase* screen = UIController::Instance().ScreenAt(slot); screen != nullptr && screen->IsShown()) screen->Hide();
}

}  // namespace app
