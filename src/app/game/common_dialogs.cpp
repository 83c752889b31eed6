/*
 * Puts up the app's common messages through the single message dialog that UIController holds. The
 * named helpers choose keys and callbacks and end in Show, which translates the title and button
 * keys. The message must reach Show as finished text, so helpers translate or format it first.
 */
#include "app/game/common_dialogs.h"

#include <utility>

#include "match/ui/message_dialog.h"
#include "match/ui/ui_controller.h"
#include "toolbox/logging/log.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

namespace {

using CorbelEngine::Localization::VoxLocalization;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using Kestrune::Tumbleyard::UI::UIController;

// An empty key gives empty text without a lookup, which is how an absent green button reaches the
// dialog.
std::string Text(std::string_view key) { return key.empty() ? std::string() : VoxLocalization::GetValueOf(key, true); }

}  // namespace

void CommonDialogs::Show(std::string_view titleKey, std::string message, std::string_view redKey,
                         std::function<void()> red, std::string_view greenKey, std::function<void()> green,
                         bool redDefault, bool lobbyOnly) {
  // With no dialog to show, the request is logged and dropped, and neither callback is run.
  auto* dialog = UIController::Instance().MessageDialog();
  if (dialog == nullptr) {
    Log::Error("GAME: DIALOG: No message dialog for => {0}", titleKey);
    return;
  }
  dialog->SetDataAndShow(Text(titleKey), nullptr, std::move(message), Text(redKey), std::move(red), Text(greenKey),
                         std::move(green), redDefault, lobbyOnly);
}

void CommonDialogs::showGeneticErrorMessage(std::string_view a_strErrorKey) {
  Show("ERROR", Text(a_strErrorKey), "OK", {}, "", {});
}

void CommonDialogs::ShowNetworkError(std::string_view a_strErrorKey) { showGeneticErrorMessage(a_strErrorKey); }

void CommonDialogs::ShowIAPFailError() { showGeneticErrorMessage("purchase_fail"); }

void CommonDialogs::ShowBoosterAlreadyActiveDialog(std::string_view a_strTimeRemaining) {
  // Calls Show directly because the message is already formatted, while showGeneticErrorMessage
  // would take it for a key.
  Show("ERROR", VoxLocalization::GetFormatedValueOf("xp_booster_already_active", std::string(a_strTimeRemaining)), "OK",
       {}, "", {});
}

void CommonDialogs::ShowInsufficientCoinsMessage(std::int64_t a_lRequiredCoins, std::function<void()> openShop) {
  // Declining does nothing; only the green button carries `openShop`.
  Show("insufficient_funds_ttl",
       VoxLocalization::GetFormatedValueOf("insufficient_funds_message",
                                           MiscUtility::DigitGroup3(std::to_string(a_lRequiredCoins))),
       "not_now", {}, "buy_gold", std::move(openShop));
}

void CommonDialogs::ShowFBLoginDialog(std::function<void()> performSocialSignIn) {
  Show("fb_reqd_title", Text("fb_reqd_message"), "CANCEL", {}, "facebook", std::move(performSocialSignIn));
}

}  // namespace app
