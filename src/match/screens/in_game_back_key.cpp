/*
 * Handles the back key during a match, closing one thing per press and asking about leaving once
 * nothing is open. Each step returns as soon as it has closed something, so the order of the tests
 * is the order of closing. With the chat open and two pawns showing a choice, the first press
 * hides the chat, the next two the choices, and the fourth asks.
 */
#include "match/screens/in_game_ui.h"
#include "match/ui/message_dialog.h"
#include "match/ui/ui_controller.h"
#include "toolkit/localization/vox_localization.h"

namespace Kestrune::Tumbleyard::UI {

using CorbelEngine::Localization::VoxLocalization;

// The back key closes what lies on top first: a panel, the chat, one pawn's roll choice; only with
// nothing open does it ask whether to leave the match.
void InGameUI::OnBackButtonPressed() {
  for (const auto* panel : {&_exitPanelTween, &_infoPanelTween}) {
    if (IsScaledOpen(*panel)) {
      (*panel)->DOPlayBackwards();
      return;
    }
  }
  if (IsWinPanelOpen()) {
    _winPanelTween->DOPlayBackwards();
    return;
  }
  if (UIBase* chat = UIController::Instance().ScreenAt(ScreenSlot::InGameChat); chat != nullptr && chat->IsShown()) {
    chat->Hide();
    return;
  }
  if (CloseFirstMoveSelection()) return;
  AskToExit();
}

// Returns true after hiding a single choice, which tells the caller that this press is used up.
// Seats that are absent or not shown are passed over.
bool InGameUI::CloseFirstMoveSelection() {
  for (auto* seat : Players()) {
    if (seat == nullptr || !seat->IsShown()) continue;
    for (auto* pawn : seat->PawnList()) {
      if (!pawn->IsMoveSelectionUIShown()) continue;
      pawn->HideMoveSelectionUI();
      return true;
    }
  }
  return false;
}

void InGameUI::AskToExit() {
  auto* dialog = UIController::Instance().MessageDialog();
  if (dialog == nullptr) return;
  // The dialog can outlive this screen, so the callback goes through a handle and does nothing
  // once the screen is gone.
  engine::Handle<InGameUI> self = this;
  MessageData message;
  message.Title = VoxLocalization::GetValueOf("Exit_to_lobby", true);
  message.Message = VoxLocalization::GetValueOf("confirm_exit", true);
  message.RedButtonText = VoxLocalization::GetValueOf("Yes", true);
  message.RedButtonCallback = [self] {
    if (self) InvokeIfSet(self->_onExitToLobby);
  };
  message.GreenButtonText = VoxLocalization::GetValueOf("No", true);
  // Leaving is the red button, so it is not made the default.
  message.RedButtonDefault = false;
  dialog->SetDataAndShow(std::move(message));
}

}  // namespace Kestrune::Tumbleyard::UI
