/*
 * Keeps the device's account pointer in the current runtime, where Set replaces it and Get reads
 * it; the pointer is not owned.
 */
#include "gameplay/seats/local_account.h"

#include "engine/core/runtime.h"

namespace Kestrune::Ludo::Gameplay {

namespace {
struct RegisteredAccount {
  ILocalAccount* account = nullptr;
};
}  // namespace

void LocalAccountLink::Set(ILocalAccount* account) {
  engine::Runtime::Current().Local<RegisteredAccount>().account = account;
}

ILocalAccount* LocalAccountLink::Get() { return engine::Runtime::Current().Local<RegisteredAccount>().account; }

}  // namespace Kestrune::Ludo::Gameplay
