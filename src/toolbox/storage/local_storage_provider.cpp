#include "toolbox/storage/local_storage_provider.h"

#include "engine/prefs/preferences.h"
#include "toolbox/logging/log.h"
#include "toolbox/storage/store_json.h"
#include "toolbox/util/helpers.h"
#include "toolbox/util/strings_extensions.h"

namespace Kestrune::ToolBox::Common::Utilities::Storage {

using Extensions::StringsExtensions;
using Logger::Log;

namespace {

StorageProvider::Store FreshStore() {
  StorageProvider::Store store;
  store._timestamp = Helpers::getUnixEpochTimestamp();
  return store;
}

}  // namespace

std::string LocalStorageProvider::BlobPreferenceName() { return StringsExtensions::ToMD5(KEY_STORAGE_LOCAL); }

std::string LocalStorageProvider::UnreadableBlobPreferenceName() { return BlobPreferenceName() + "-unreadable"; }

ReturnCode LocalStorageProvider::set(std::string_view aSection, std::string_view aKey,
                                     std::optional<std::string_view> aValue) {
  ReturnCode result = StorageProvider::set(aSection, aKey, aValue);
  save();
  return result;
}

ReturnCode LocalStorageProvider::clearSection(std::string_view aSection) {
  ReturnCode result = StorageProvider::clearSection(aSection);
  save();
  return result;
}

ReturnCode LocalStorageProvider::clearKey(std::string_view aSection, std::string_view aKey) {
  ReturnCode result = StorageProvider::clearKey(aSection, aKey);
  save();
  return result;
}

ReturnCode LocalStorageProvider::clearAll() {
  ReturnCode result = StorageProvider::clearAll();
  save();
  return result;
}

ReturnCode LocalStorageProvider::initialize() {
  ReturnCode result = load();
  if (result != ReturnCode::OK) Log::Error("STORAGE: LOCAL: Load failed => {0}", static_cast<int>(result));
  return result;
}

ReturnCode LocalStorageProvider::load() {
  std::string blob = _preferences.GetString(BlobPreferenceName());
  if (blob.empty()) {
    _store = FreshStore();
    return ReturnCode::OK;
  }
  auto plain = StringsExtensions::Decrypt(blob, _encryptionPassphrase);
  if (!plain) {
    KeepUnreadableBlob(blob, "it does not decrypt");
    _store = FreshStore();
    return ReturnCode::OK;
  }
  auto store = StoreFromJson(*plain);
  if (!store) {
    KeepUnreadableBlob(blob, "it is no store record");
    _store = FreshStore();
    return ReturnCode::OK;
  }
  _store = std::move(*store);
  return ReturnCode::OK;
}

// The next save writes the kept copy and the new store in one atomic write, so the old blob is
// never lost to a store that could not be read.
void LocalStorageProvider::KeepUnreadableBlob(const std::string& blob, std::string_view why) {
  std::string name = UnreadableBlobPreferenceName();
  _preferences.SetString(name, blob);
  Log::Warning("STORAGE: LOCAL: The stored blob is unreadable, starting empty => {0}; kept under {1}", why, name);
}

ReturnCode LocalStorageProvider::save() {
  std::lock_guard lock(_lock);
  _store._timestamp = Helpers::getUnixEpochTimestamp();
  auto blob = StringsExtensions::Encrypt(StoreToJson(_store), _encryptionPassphrase);
  if (!blob) {
    Log::Error("STORAGE: LOCAL: Save failed => {0}", "the store could not be encrypted");
    return ReturnCode::ERROR;
  }
  _preferences.SetString(BlobPreferenceName(), *blob);
  if (!_preferences.Save()) {
    Log::Error("STORAGE: LOCAL: Save failed => {0}", "the preferences could not be written");
    return ReturnCode::ERROR;
  }
  return ReturnCode::OK;
}

}  // namespace Kestrune::ToolBox::Common::Utilities::Storage
