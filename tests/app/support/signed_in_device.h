#pragma once

#include "services/account/account_enums.h"
#include "support/stand_in/online_device.h"

namespace app_testing {

// Signs the device's player in through the stand-in backend; the result code of the sign-in.
Kestrune::ToolBox::Accounts::ReturnCode SignIn(testing_support::OnlineDevice& device,
                                               Kestrune::ToolBox::Accounts::AccountType type);

// Steps the device until the condition holds or a simulated minute has passed.
template <class Condition>
bool StepUntil(testing_support::OnlineDevice& device, Condition condition) {
  for (int frame = 0; frame < 3600; ++frame) {
    if (condition()) return true;
    device.Step();
  }
  return condition();
}

}  // namespace app_testing
