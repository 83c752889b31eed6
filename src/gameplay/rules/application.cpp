#include "gameplay/rules/application.h"

#include "engine/core/runtime.h"

namespace Kestrune::Ludo::Gameplay {

namespace {
struct RegisteredApplication {
  IApplication* application = nullptr;
};
}  // namespace

void ApplicationLink::Set(IApplication* application) {
  engine::Runtime::Current().Local<RegisteredApplication>().application = application;
}

IApplication* ApplicationLink::Get() { return engine::Runtime::Current().Local<RegisteredApplication>().application; }

MatchMode ApplicationLink::CurrentGameType() {
  IApplication* application = Get();
  return application != nullptr ? application->CurrentGameType() : MatchMode::Online;
}

std::int16_t ApplicationLink::SettingsTokenType() {
  IApplication* application = Get();
  return application != nullptr ? application->SettingsTokenType() : std::int16_t{1};
}

}  // namespace Kestrune::Ludo::Gameplay
