/*
 * Shows the rating dialog and deals with the answer. The player is marked as having rated, in
 * memory and in the account data, before anything else happens. A one-shot timer then brings the
 * thanks, while the player is sent either to the store page or to a mail with details about the
 * player and the build. The character screen takes the same path for its rating criterion, and its
 * rows are refreshed together with the thanks.
 */
#include "app/rewards/rating.h"

#include <fmt/format.h>

#include <any>
#include <string>

#include "app/game/click_report.h"
#include "app/game/game.h"
#include "app/menus/rating_dialog.h"
#include "app/rewards/account_data.h"
#include "app/rewards/reward_dialogs.h"
#include "engine/core/runtime.h"
#include "match/ui/ui_controller.h"
#include "services/account/account_manager.h"
#include "toolbox/config/game_config.h"
#include "toolbox/logging/log.h"
#include "toolbox/timers/timer_manager.h"
#include "toolbox/util/device_info.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

namespace {

namespace Timer = Kestrune::ToolBox::Common::Utilities::Timer;
using CorbelEngine::Localization::VoxLocalization;
using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using Kestrune::Tumbleyard::UI::UIController;

constexpr std::string_view kProductName = "Tumbleyard";
// What this build tells the backend it runs on.
constexpr std::string_view kDeviceModel = "Desktop";

}  // namespace

void Rating::ShowRatingDialog() {
  auto* dialog = UIController::Instance().RatingDialog<RatingDialog>();
  if (dialog == nullptr) return;
  dialog->SetTitle(VoxLocalization::GetValueOf("rate_title_android", true));
  dialog->SetMessage(VoxLocalization::GetFormatedValueOf("rate_message_android"));
  dialog->Show();
}

// The first argument chooses the store page over the feedback mail. The second is false for
// callers that have already reported the click themselves.
void Rating::_onUserRated(bool a_bTakeToStore, bool a_bRegisterClickEvent) {
  if (a_bRegisterClickEvent) ReportClick("rate", "user-click:rating-dialog:rate");
  // The flag in the sign-in flow is the one the unlock facts read, and the account data holds the
  // same answer as text in the local store. Both have to change together.
  _game.SignInFlow().SetHasRated(true);
  WriteAccountData(SignIn::HAS_RATED, "True");
  // The timer fires seconds later, when the game may be gone. The callback holds a handle that can
  // be tested, not this object or a plain pointer.
  engine::Handle<Game> game(&_game);
  Timer::TimerManager::addTimer(Timer::TimerType::ONESHOT, Timer::TimerClock::REALTIME, kThanksDelaySeconds, {},
                                [game](std::int64_t, const std::any&) {
                                  if (!game) return;
                                  ShowRatingThanksDialog();
                                  // An open character screen is still showing the rating criterion
                                  // as unmet until its rows are rebuilt.
                                  game->Characters().RefreshIfShown();
                                });
  if (a_bTakeToStore) {
    _game._openInStore();
    return;
  }
  SendFeedbackMail();
}

// Static and without state, so the timer callback can call it without holding on to this object.
void Rating::ShowRatingThanksDialog() {
  ShowNotice("rate_thanks_title", VoxLocalization::GetValueOf("rate_thanks_message", true), "OK", {}, true);
}

void Rating::SendFeedbackMail() const {
  const auto config = Kestrune::Tumbleyard::GameConfig::Config();
  // A missing config and an empty address in it end the same way: a warning in the log and no
  // mail.
  const std::string address = config ? config->Generals.FeedbackEmail : std::string();
  if (address.empty()) {
    Log::Warning("FeedbackEmail not found in game config data.");
    return;
  }
  Log::Debug("Email: {0}", address);
  const auto& world = engine::Runtime::Current().GetWorld();
  const std::string platform =
      fmt::format("{0} ({1})", kDeviceModel, Kestrune::ToolBox::Common::Utilities::OperatingSystemDescription());
  // The body names the player's id, the game, its version and the platform, and ends with an empty
  // message entry.
  const std::string body =
      fmt::format("ID: {0}\nGame: {1}\nVersion: {2}\nPlatform: {3}\nMessage: {4}", AccountManager::LocalPlayer().Id(),
                  kProductName, world.applicationVersion, platform, "");
  MiscUtility::MailTo(address, "Feedback", body, "");
}

}  // namespace app
