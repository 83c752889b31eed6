/*
 * Reads and writes small text values in one section of the local store, each under a key that
 * starts with the local player's id, looked up anew at every call.
 */
#include "app/rewards/account_data.h"

#include "services/account/account_manager.h"
#include "toolbox/storage/storage_manager.h"

namespace app {

namespace {

namespace Storage = Kestrune::ToolBox::Common::Utilities::Storage;
using Storage::StorageManager;
constexpr std::string_view kSection = "acdata";

std::string PlayerKey(std::string_view key) {
  return Kestrune::ToolBox::Accounts::AccountManager::LocalPlayer().Id() + std::string(key);
}

}  // namespace

std::string ReadAccountData(std::string_view key) {
  std::string value;
  // A missing entry and a failed read look the same to the caller: an empty string.
  if (StorageManager::Local().get(kSection, PlayerKey(key), value) != Storage::ReturnCode::OK) return {};
  return value;
}

void WriteAccountData(std::string_view key, std::string_view value) {
  StorageManager::Local().set(kSection, PlayerKey(key), value);
}

}  // namespace app
