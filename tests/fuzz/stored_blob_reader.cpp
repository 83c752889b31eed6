// What the game finds stored on the device: the encrypted blob of its local store, whether the
// cipher text itself is damaged or it decrypts to any text, and the preferences file that holds it.
// A store once read must save and read back as the same store.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/prefs/preferences.h"
#include "fuzz/reader.h"
#include "support/test_device.h"
#include "toolbox/logging/log.h"
#include "toolbox/storage/local_storage_provider.h"
#include "toolbox/storage/store_json.h"
#include "toolbox/util/strings_extensions.h"

namespace fuzzing {
namespace {

namespace storage = Kestrune::ToolBox::Common::Utilities::Storage;
using Kestrune::ToolBox::Common::Extensions::StringsExtensions;
namespace Logger = Kestrune::ToolBox::Common::Utilities::Logger;

constexpr std::string_view kPassphrase = "fuzz-passphrase";

void ExpectRoundTrip(engine::Preferences& preferences) {
  storage::LocalStorageProvider store(preferences);
  store.setEncryptionPassphrase(kPassphrase);
  Expect(store.load() == storage::ReturnCode::OK, "an unreadable store starts afresh");
  store.save();
  std::optional<std::string> first = StringsExtensions::Decrypt(
      preferences.GetString(storage::LocalStorageProvider::BlobPreferenceName()), kPassphrase);
  Expect(first.has_value(), "a saved store decrypts");
  storage::LocalStorageProvider again(preferences);
  again.setEncryptionPassphrase(kPassphrase);
  again.load();
  again.save();
  std::optional<std::string> second = StringsExtensions::Decrypt(
      preferences.GetString(storage::LocalStorageProvider::BlobPreferenceName()), kPassphrase);
  Expect(second.has_value(), "a store saved twice decrypts");
  auto one = storage::StoreFromJson(*first);
  auto two = storage::StoreFromJson(*second);
  Expect(one && two && one->_data == two->_data, "a saved store reads back as the same store");
}

// In memory where there is such a folder: every save is flushed to the disk, which would slow the
// fuzzer to a crawl.
const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder =
      (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path()) /
      ("tumbleyard-fuzz-" + std::to_string(::getpid()));
  return folder;
}

void ReadStored(std::span<const std::uint8_t> bytes) {
  FuzzInput input(bytes);
  std::uint8_t form = input.Byte() % 3;
  std::string text = input.Rest();
  std::filesystem::create_directories(DataFolder());
  const std::filesystem::path file = DataFolder() / engine::Preferences::kFileName;
  std::filesystem::remove(file);
  if (form == 2) std::ofstream(file, std::ios::binary) << text;
  engine::Preferences preferences(DataFolder(), nullptr);
  if (form == 0) {
    std::optional<std::string> blob = StringsExtensions::Encrypt(text, kPassphrase);
    if (!blob) return;
    text = *blob;
  }
  if (form != 2) preferences.SetString(storage::LocalStorageProvider::BlobPreferenceName(), text);
  ExpectRoundTrip(preferences);
}

void ReadStoredBlob(std::span<const std::uint8_t> bytes) {
  // The store stamps its saves with the device's clock.
  static testing_support::TestDevice device;
  engine::Runtime::Scope scope(device.runtime());
  ReadStored(bytes);
  // What the store logged would pile up without the frames that hand it on.
  Logger::Log::Flush();
}

std::vector<std::string> StoredBlobSeeds() {
  return {
      std::string("\0", 1) + R"({"_timestamp":1767225600,"_data":{"player":{"coins":"100","name":"Ann"}}})",
      std::string("\0", 1) + R"({"_timestamp":0,"_data":{}})",
      std::string("\1") + *StringsExtensions::Encrypt(R"({"_timestamp":5,"_data":{"a":{"b":"c"}}})", kPassphrase),
      std::string("\2") + R"({"int":{"runs":3},"float":{"volume":0.5},"string":{"name":"Ann"}})",
  };
}

}  // namespace

extern const Reader kStoredBlobReader{"stored-blob", ReadStoredBlob, StoredBlobSeeds};

}  // namespace fuzzing
