/*
 * Localizes the title and the button text and passes them, with the caller's message and button
 * action, to the shared message dialog.
 */
#include "app/rewards/reward_dialogs.h"

#include <utility>

#include "match/ui/message_dialog.h"
#include "match/ui/ui_controller.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

void ShowNotice(std::string_view titleKey, std::string message, std::string_view greenKey, std::function<void()> green,
                bool lobbyOnly) {
  auto* dialog = Kestrune::Tumbleyard::UI::UIController::Instance().MessageDialog();
  // Without a dialog nothing is shown and the button action is dropped, so callers can't rely on
  // it running.
  if (dialog == nullptr) return;
  using CorbelEngine::Localization::VoxLocalization;
  dialog->SetDataAndShow(VoxLocalization::GetValueOf(titleKey, true), nullptr, std::move(message), "", {},
                         VoxLocalization::GetValueOf(greenKey, true), std::move(green), true, lobbyOnly);
}

}  // namespace app
