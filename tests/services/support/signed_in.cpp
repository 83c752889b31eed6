/*
 * Signs a test device in and waits for the outcome, for tests that need an account before their
 * real subject starts. The social variant installs scripted dialogs and then takes the same path
 * as any other account type.
 */
#include "services/support/signed_in.h"

#include "services/account/account_manager.h"
#include "services/social/facebook_manager.h"

namespace services_testing {

using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::AccountType;
using Kestrune::ToolBox::Accounts::FacebookManager;
using Kestrune::ToolBox::Accounts::ReturnCode;

std::optional<ReturnCode> SignIn(ServiceDevice& device, AccountType type) {
  std::optional<ReturnCode> result;
  device.Do([&] { AccountManager::login(type, [&](ReturnCode code) { result = code; }); });
  // The outcome of the wait is not needed: after a timeout the result is still empty.
  device.RunUntil([&] { return result.has_value(); });
  return result;
}

std::optional<ReturnCode> SignInSocially(ServiceDevice& device, const std::string& name,
                                         std::shared_ptr<ScriptedDialogs>* dialogs) {
  auto scripted = std::make_shared<ScriptedDialogs>();
  scripted->name = name;
  // Set before the login starts, because the login may ask for the name.
  device.Do([&] { FacebookManager::Instance().Client().SetDialogs(scripted); });
  if (dialogs != nullptr) *dialogs = scripted;
  return SignIn(device, AccountType::FACEBOOK);
}

std::string LocalId(ServiceDevice& device) {
  return device.Do([] { return AccountManager::LocalPlayer().Id(); });
}

}  // namespace services_testing
