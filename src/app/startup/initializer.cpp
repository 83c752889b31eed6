/*
 * Brings up the main scene in a routine that gives control back to the engine between groups of
 * services. Logging, storage, timers and downloads come first, then accounts, ads, push messages
 * and links, and finally the game controller. Without the waits all of this would run within a
 * single frame.
 */
#include "app/startup/initializer.h"

#include "app/game/game.h"
#include "app/startup/loading_ui.h"
#include "engine/core/runtime.h"
#include "match/ui/ui_controller.h"
#include "services/account/account_manager.h"
#include "services/ads/ad_manager.h"
#include "services/deeplinks/branch_io_manager.h"
#include "services/push/one_signal_manager.h"
#include "services/social/facebook_manager.h"
#include "toolbox/downloads/download_manager.h"
#include "toolbox/logging/log.h"
#include "toolbox/logging/log_handler.h"
#include "toolbox/storage/storage_manager.h"
#include "toolbox/timers/timer_manager.h"
#include "toolbox/util/message_queue.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

namespace Utilities = Kestrune::ToolBox::Common::Utilities;

void Initializer::Start() { StartRoutine(Stages()); }

engine::Routine Initializer::Stages() {
  auto& registry = Kestrune::Tumbleyard::UI::UIController::Instance();
  // The loading screen is optional: without one the stages run just the same. Label and progress
  // are set before the first wait, so they are in place before any service starts.
  if (auto* loading = registry.LoadingScreen<LoadingUI>()) {
    loading->SetProgressLabel(CorbelEngine::Localization::VoxLocalization::GetValueOf("loading_settings", true));
    // Carries on from LoadingInitializator, which passes on load progress only below 0.5.
    loading->SetProgress(_progress);
  }
  co_await engine::EndOfFrame();
  Utilities::Logger::Log::initialize();
  Utilities::Logger::Handler::LogHandler::Instance();
  Utilities::MessageQueue::Instance();
  Utilities::Timer::TimerManager::Instance();
  Utilities::Storage::StorageManager::Instance();
  Utilities::DownloadManager::Instance();
  co_await engine::EndOfFrame();
  Kestrune::ToolBox::Accounts::FacebookManager::Instance();
  Kestrune::ToolBox::Accounts::AccountManager::Instance();
  Kestrune::ToolBox::Ads::AdManager::Instance();
  Kestrune::ToolBox::Services::OneSignalManager::Instance();
  Kestrune::ToolBox::Services::BranchIOManager::Instance();
  co_await engine::EndOfFrame();
  Game::Instance();
  co_await engine::NextFrame();
}

}  // namespace app
