#pragma once

#include <string>
#include <string_view>

#include "toolbox/storage/storage_provider.h"

namespace engine {
class Preferences;
}

namespace Kestrune::ToolBox::Common::Utilities::Storage {

// The store kept as one encrypted blob in the device's stored preferences, rewritten after every change.
class LocalStorageProvider final : public StorageProvider {
 public:
  static constexpr std::string_view KEY_STORAGE_LOCAL = "local-storage";

  explicit LocalStorageProvider(engine::Preferences& preferences) : _preferences(preferences) {}

  // The preference that holds the blob, and the one an unreadable blob is moved to.
  static std::string BlobPreferenceName();
  static std::string UnreadableBlobPreferenceName();

  void setEncryptionPassphrase(std::string_view aPassPhrase) { _encryptionPassphrase = aPassPhrase; }

  ReturnCode set(std::string_view aSection, std::string_view aKey, std::optional<std::string_view> aValue) override;
  ReturnCode clearSection(std::string_view aSection) override;
  ReturnCode clearKey(std::string_view aSection, std::string_view aKey) override;
  ReturnCode clearAll() override;
  ReturnCode initialize() override;
  ReturnCode load() override;
  ReturnCode save() override;

 private:
  void KeepUnreadableBlob(const std::string& blob, std::string_view why);

  engine::Preferences& _preferences;
};

}  // namespace Kestrune::ToolBox::Common::Utilities::Storage
