#pragma once

#include <cstdint>
#include <string>

#include "gameplay/rules/application.h"
#include "gameplay/seats/local_account.h"

namespace Kestrune::Tumbleyard::Staging {

// What the rules engine needs of the device's signed-in player and of the application, when a
// developer scene plays a match without the app shell: the account manager's player, and a private
// match.
class HarnessAccount : public Ludo::Gameplay::ILocalAccount, public Ludo::Gameplay::IApplication {
 public:
  HarnessAccount() = default;
  ~HarnessAccount() override;
  HarnessAccount(const HarnessAccount&) = delete;
  HarnessAccount& operator=(const HarnessAccount&) = delete;

  // Makes this the device's account and application for the rules engine, until Unregister.
  void Register();
  void Unregister();

  std::string Id() const override;
  std::string Nickname() const override;
  std::string Avatar() const override;
  void getPhotonToken(const std::string& aAppId, TokenCallback aCallback) override;

  Ludo::Gameplay::MatchMode CurrentGameType() const override { return Ludo::Gameplay::MatchMode::Private; }
  std::int16_t SettingsTokenType() const override { return 1; }

 private:
  bool _registered = false;
};

}  // namespace Kestrune::Tumbleyard::Staging
