/*
 * Passes the signed-in player's id to the push and deep-link services. SetDeepLinkIdentity keeps
 * an identity already held, so ForgetDeepLinkIdentity must run before a change of player or the
 * former one stays.
 */
#include "app/signin/player_identities.h"

#include <algorithm>
#include <cctype>

#include "services/deeplinks/branch_io_manager.h"
#include "services/push/one_signal_manager.h"
#include "toolbox/logging/log.h"

namespace app {

namespace {

using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using Kestrune::ToolBox::Services::BranchIOManager;
using Kestrune::ToolBox::Services::OneSignalManager;

std::string LowerCaseName(Kestrune::ToolBox::Accounts::AccountType type) {
  // The enum value is used directly as an index, so it must lie within the name table.
  std::string name(engine::EnumNames<Kestrune::ToolBox::Accounts::AccountType>::names[static_cast<std::size_t>(type)]);
  // The character is taken as unsigned because tolower is undefined for negative values other than
  // EOF.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

}  // namespace

void TagPushDevice(Kestrune::ToolBox::Accounts::AccountType type, const std::string& playerId) {
  auto& push = OneSignalManager::Instance();
  push.setTag("accountType", LowerCaseName(type));
  push.setTag("uid", playerId);
}

void ForgetDeepLinkIdentity() {
  auto& links = BranchIOManager::Instance();
  if (links.hasIdentity()) links.clearIdentity();
}

bool DeepLinkSessionReady() { return BranchIOManager::Instance().m_isInitialized(); }

void SetDeepLinkIdentity(const std::string& playerId) {
  auto& links = BranchIOManager::Instance();
  if (links.hasIdentity()) return;
  Log::Info("Game: Branch: Setting identity => {0}", playerId);
  // The id is captured by copy, so the callback does not depend on the caller's string. Only
  // success is logged.
  links.setIdentity(playerId, [playerId](bool success) {
    if (success) Log::Info("Game: Branch: Identity set => {0}", playerId);
  });
}

}  // namespace app
