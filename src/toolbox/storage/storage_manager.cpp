#include "toolbox/storage/storage_manager.h"

#include "engine/prefs/preferences.h"
#include "toolbox/logging/log.h"
#include "toolbox/util/strings_extensions.h"

namespace Kestrune::ToolBox::Common::Utilities::Storage {

using Logger::Log;

StorageProvider& StorageManager::Local() { return *Instance()._localStorageProvider; }

void StorageManager::initialize() {
  SingletonBehaviour::initialize();
  engine::Runtime& runtime = GetRuntime();
  _localStorageProvider = std::make_unique<LocalStorageProvider>(runtime.Local<engine::Preferences>());
  _localStorageProvider->setEncryptionPassphrase(
      Extensions::StringsExtensions::ToSHA256(runtime.GetWorld().applicationId));
  ReturnCode result = _localStorageProvider->initialize();
  if (result == ReturnCode::OK) {
    Log::Debug("STORAGE: LOCAL: Storage initialized!");
  } else {
    Log::Error("STORAGE: LOCAL: Initialization failed => {0}", static_cast<int>(result));
  }
}

void StorageManager::OnApplicationQuit() {
  if (_localStorageProvider) _localStorageProvider->save();
}

}  // namespace Kestrune::ToolBox::Common::Utilities::Storage
