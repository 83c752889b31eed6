/*
 * Shows the lobby first and raises the message dialog on the back stack afterwards, so the lobby's
 * arrival cannot leave it above the message.
 */
#include "app/game/lobby_screen.h"

#include "match/ui/back_button_handler.h"
#include "match/ui/screen_switch.h"
#include "match/ui/ui_controller.h"

namespace app {

using Kestrune::Tumbleyard::UI::BackButtonHandler;
using Kestrune::Tumbleyard::UI::ScreenSlot;
using Kestrune::Tumbleyard::UI::UIController;

void ShowLobbyScreen() {
  ShowScreen(ScreenSlot::MainMenu);
  BackButtonHandler::RaiseOnBackButtonStack(UIController::Instance().ScreenAt(ScreenSlot::MessageDialog));
}

}  // namespace app
