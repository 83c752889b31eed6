#include "devscenes/harness_account.h"

#include "engine/core/runtime.h"
#include "services/account/account_manager.h"

namespace Kestrune::Tumbleyard::Staging {

namespace lg = Ludo::Gameplay;
using ToolBox::Accounts::AccountManager;
using ToolBox::Accounts::ReturnCode;

HarnessAccount::~HarnessAccount() {
  if (_registered && engine::Runtime::HasCurrent()) Unregister();
}

void HarnessAccount::Register() {
  lg::LocalAccountLink::Set(this);
  lg::ApplicationLink::Set(this);
  _registered = true;
}

void HarnessAccount::Unregister() {
  if (lg::LocalAccountLink::Get() == this) lg::LocalAccountLink::Set(nullptr);
  if (lg::ApplicationLink::Get() == this) lg::ApplicationLink::Set(nullptr);
  _registered = false;
}

std::string HarnessAccount::Id() const { return AccountManager::LocalPlayer().Id(); }
std::string HarnessAccount::Nickname() const { return AccountManager::LocalPlayer().Nickname(); }
std::string HarnessAccount::Avatar() const { return AccountManager::LocalPlayer().Avatar(); }

void HarnessAccount::getPhotonToken(const std::string& aAppId, TokenCallback aCallback) {
  AccountManager::getPhotonToken(
      aAppId, [callback = std::move(aCallback)](ReturnCode code, const std::optional<std::string>& token) {
        callback(static_cast<int>(code), token.value_or(std::string()));
      });
}

}  // namespace Kestrune::Tumbleyard::Staging
