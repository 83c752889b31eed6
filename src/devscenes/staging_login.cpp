/*
 * Hooks two steps into the shared sign-in flow: an installed-app check once the account layer is
 * ready, and a friend list refresh after each successful sign-in.
 */
#include "devscenes/staging_login.h"

#include "services/account/account_manager.h"
#include "toolbox/logging/log.h"
#include "toolbox/util/helpers.h"

namespace Kestrune::Tumbleyard::Staging {

namespace {
using ToolBox::Accounts::AccountManager;
using ToolBox::Accounts::ReturnCode;
using ToolBox::Common::Utilities::Helpers;
using ToolBox::Common::Utilities::Logger::Log;

constexpr float kGamesAppLaunchDelay = 1.0f;
}  // namespace

void StagingLogin::Describe(engine::TypeBuilder<StagingLogin>& type) { DescribeCommon(type, "ButtonNativeFacebook"); }

void StagingLogin::_onReady() {
  Helpers::isAppInstalled(AccountManager::GPGS_APP_BUNDLE_ID, true, kGamesAppLaunchDelay);
}

void StagingLogin::_onSignedIn() {
  // The callback captures nothing, so it does not depend on the scene still existing. It logs
  // failures too, and friend 2 of 5 appears as "2/5".
  AccountManager::refreshFriendList(
      [](ReturnCode code, std::int32_t current, std::int32_t total, const std::string& friendId) {
        Log::Debug("FRIENDS: {0}: {1}/{2} => {3}", ToolBox::Accounts::ReturnCodeName(code), current, total, friendId);
      });
}

}  // namespace Kestrune::Tumbleyard::Staging
