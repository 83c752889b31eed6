/*
 * Forwards each read to the application registered on the current runtime, looked up on every
 * call, so a later Set takes effect at once.
 */
#include "gameplay/rules/application.h"

namespace Kestrune::Ludo::Gameplay {

MatchMode ApplicationLink::CurrentGameType() {
  IApplication* application = Get();
  return application != nullptr ? application->CurrentGameType() : MatchMode::Online;
}

std::int16_t ApplicationLink::SettingsTokenType() {
  IApplication* application = Get();
  return application != nullptr ? application->SettingsTokenType() : std::int16_t{1};
}

}  // namespace Kestrune::Ludo::Gameplay
