/*
 * Installs and removes this object as the rules engine's application link, which holds a plain
 * pointer, so the destructor unregisters it.
 */
#include "devscenes/harness_account.h"

#include "engine/core/runtime.h"

namespace Kestrune::Tumbleyard::Staging {

namespace lg = Ludo::Gameplay;

HarnessAccount::~HarnessAccount() {
  if (_registered && engine::Runtime::HasCurrent()) Unregister();
}

void HarnessAccount::Register() {
  lg::ApplicationLink::Set(this);
  _registered = true;
}

void HarnessAccount::Unregister() {
  // Clears the link only if it still points here, so another application registered since then
  // stays.
  if (lg::ApplicationLink::Get() == this) lg::ApplicationLink::Set(nullptr);
  _registered = false;
}

}  // namespace Kestrune::Tumbleyard::Staging
