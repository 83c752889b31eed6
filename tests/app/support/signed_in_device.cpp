/*
 * Turns the callback-based sign-in into a call that steps the device until the result is there.
 */
#include "app/support/signed_in_device.h"

#include <optional>

#include "services/account/account_manager.h"

namespace app_testing {

using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::AccountType;
using Kestrune::ToolBox::Accounts::ReturnCode;

ReturnCode SignIn(testing_support::OnlineDevice& device, AccountType type) {
  std::optional<ReturnCode> result;
  {
    engine::Runtime::Scope scope(device.runtime());
    AccountManager::login(type, [&result](ReturnCode code) { result = code; });
  }
  StepUntil(device, [&result] { return result.has_value(); });
  // A sign-in that never answers within StepUntil's 3600 frames reads as ERROR too.
  return result.value_or(ReturnCode::ERROR);
}

}  // namespace app_testing
