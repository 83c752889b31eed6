#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/account/account_enums.h"
#include "services/support/service_device.h"

namespace services_testing {

// Signs the device in and waits for the answer; nothing when none came.
std::optional<Kestrune::ToolBox::Accounts::ReturnCode> SignIn(ServiceDevice& device,
                                                              Kestrune::ToolBox::Accounts::AccountType type);
// A social sign-in under that first name.
std::optional<Kestrune::ToolBox::Accounts::ReturnCode> SignInSocially(
    ServiceDevice& device, const std::string& name, std::shared_ptr<ScriptedDialogs>* dialogs = nullptr);
std::string LocalId(ServiceDevice& device);

}  // namespace services_testing
