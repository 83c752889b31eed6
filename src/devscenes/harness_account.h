#pragma once

#include <cstdint>

#include "gameplay/rules/application.h"

namespace Kestrune::Tumbleyard::Staging {

// What the rules engine reads of the application when a developer scene plays a match without the
// app shell: a private match, with the first character.
class HarnessAccount : public Ludo::Gameplay::IApplication {
 public:
  HarnessAccount() = default;
  ~HarnessAccount() override;
  HarnessAccount(const HarnessAccount&) = delete;
  HarnessAccount& operator=(const HarnessAccount&) = delete;

  // Makes this the device's application for the rules engine, until Unregister.
  void Register();
  void Unregister();

  Ludo::Gameplay::MatchMode CurrentGameType() const override { return Ludo::Gameplay::MatchMode::Private; }
  std::int16_t SettingsTokenType() const override { return 1; }

 private:
  bool _registered = false;
};

}  // namespace Kestrune::Tumbleyard::Staging
