#pragma once

#include <string>

#include "services/account/account_enums.h"

namespace app {

// The signed-in player as the push and deep-link services know them: pushes are addressed by these
// tags, and referral links carry the identity.
void TagPushDevice(Kestrune::ToolBox::Accounts::AccountType type, const std::string& playerId);

// A new sign-in must not inherit the previous player's links.
void ForgetDeepLinkIdentity();

bool DeepLinkSessionReady();
// Once the session is up; an identity already held is kept.
void SetDeepLinkIdentity(const std::string& playerId);

}  // namespace app
