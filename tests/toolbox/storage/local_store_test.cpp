/*
 * These tests write settings through StorageManager::Local() into a real folder and open the
 * encrypted blob in the preferences to see what was stored. Local() takes no device, so each test
 * enters a Runtime::Scope for the device it means before calling it. Ending one Device and
 * building another on the same folder plays a restart. The passphrase comes from the application
 * id, so a device with another id finds a blob it cannot read. The tests at the end check the
 * cipher, the digests and the JSON reader on their own.
 */
#include <filesystem>
#include <memory>

#include "engine/prefs/preferences.h"
#include "toolbox/storage/storage_manager.h"
#include "toolbox/storage/store_json.h"
#include "toolbox/support/toolbox_device.h"
#include "toolbox/util/strings_extensions.h"

namespace {

using Kestrune::ToolBox::Common::Extensions::StringsExtensions;
using Kestrune::ToolBox::Common::Utilities::Storage::LocalStorageProvider;
using Kestrune::ToolBox::Common::Utilities::Storage::ReturnCode;
using Kestrune::ToolBox::Common::Utilities::Storage::StorageManager;

// A device over a data folder that outlives it, as a phone's storage outlives a run.
class Device {
 public:
  // The application id matters to the tests because its SHA-256 is the passphrase of the stored
  // blob.
  explicit Device(const std::filesystem::path& folder, std::string applicationId = "com.tumbleyard.game") {
    engine::World world;
    world.clock = std::make_shared<engine::ManualClock>();
    world.dataFolder = folder;
    world.applicationId = std::move(applicationId);
    runtime = std::make_unique<engine::Runtime>(std::move(world));
  }
  engine::Preferences& preferences() { return runtime->Local<engine::Preferences>(); }
  std::unique_ptr<engine::Runtime> runtime;
};

class LocalStoreTest : public ::testing::Test {
 protected:
  LocalStoreTest() {
    // The test's name is part of the path, so tests of this fixture do not share a folder.
    folder = std::filesystem::temp_directory_path() /
             ("toolbox-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before its destructor may have left, which would spoil the
    // fresh install test. A missing folder is no error here.
    std::filesystem::remove_all(folder);
  }
  ~LocalStoreTest() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

TEST_F(LocalStoreTest, SettingSurvivesARestart) {
  {
    // The block ends the first device before the second opens the folder. The scope is declared
    // after the device, so it is left before the runtime goes.
    Device first(folder);
    engine::Runtime::Scope scope(*first.runtime);
    EXPECT_EQ(StorageManager::Local().set("Settings", "language", "fr"), ReturnCode::OK);
  }
  Device second(folder);
  engine::Runtime::Scope scope(*second.runtime);
  std::string value;
  // Written as "Settings" and read as "settings": the section name is folded to lower case, as the
  // stored JSON below also shows.
  EXPECT_EQ(StorageManager::Local().get("settings", "language", value), ReturnCode::OK);
  EXPECT_EQ(value, "fr");
  // The preference name and the passphrase are spelled out here instead of taken from the
  // provider. Changing either derivation would cut existing installs off from their data, and this
  // test would then fail.
  std::string blob = second.preferences().GetString(StringsExtensions::ToMD5("local-storage"));
  auto plain = StringsExtensions::Decrypt(blob, StringsExtensions::ToSHA256("com.tumbleyard.game"));
  ASSERT_TRUE(plain);
  // Only the place of the timestamp is fixed, not its value; the rest of the record must match to
  // the last character.
  EXPECT_TRUE(plain->starts_with("{\"_timestamp\":"));
  EXPECT_TRUE(plain->ends_with(",\"_data\":{\"settings\":{\"language\":\"fr\"}}}")) << *plain;
}

TEST_F(LocalStoreTest, FreshInstallWritesNoBlobUntilAChange) {
  Device device(folder);
  engine::Runtime::Scope scope(*device.runtime);
  std::string value = "untouched";
  EXPECT_EQ(StorageManager::Local().get("settings", "language", value), ReturnCode::SECTION_NOT_FOUND);
  // A failed get leaves the caller's string as it was.
  EXPECT_EQ(value, "untouched");
  EXPECT_FALSE(device.preferences().HasKey(LocalStorageProvider::BlobPreferenceName()));
  // Reading alone must not create the preferences file, not just leave the blob out of it.
  EXPECT_FALSE(std::filesystem::exists(device.preferences().File()));
}

TEST_F(LocalStoreTest, SectionsIgnoreCaseKeysDoNot) {
  Device device(folder);
  engine::Runtime::Scope scope(*device.runtime);
  auto& store = StorageManager::Local();
  std::string value;
  // An empty string is a value like any other, whereas nullopt below is refused.
  EXPECT_EQ(store.set("AcData", "Key", ""), ReturnCode::OK);
  EXPECT_EQ(store.get("acdata", "Key", value), ReturnCode::OK);
  EXPECT_EQ(value, "");
  EXPECT_EQ(store.get("ACDATA", "key", value), ReturnCode::KEY_NOT_FOUND);
  EXPECT_EQ(store.set("acdata", "k", std::nullopt), ReturnCode::BAD_ARGUMENTS);
  EXPECT_EQ(store.set("", "k", "v"), ReturnCode::BAD_ARGUMENTS);
  EXPECT_EQ(store.get("acdata", "", value), ReturnCode::BAD_ARGUMENTS);
  EXPECT_EQ(store.clearKey("acdata", "Key"), ReturnCode::OK);
  // Clearing the last key leaves the section in place, so the answer is KEY_NOT_FOUND and not
  // SECTION_NOT_FOUND. Only clearSection takes the section away.
  EXPECT_EQ(store.get("acdata", "other", value), ReturnCode::KEY_NOT_FOUND);
  EXPECT_EQ(store.clearKey("acdata", "Key"), ReturnCode::KEY_NOT_FOUND);
  EXPECT_EQ(store.clearSection("AcData"), ReturnCode::OK);
  EXPECT_EQ(store.clearSection("acdata"), ReturnCode::SECTION_NOT_FOUND);
  EXPECT_EQ(store.clearKey("acdata", "Key"), ReturnCode::SECTION_NOT_FOUND);
  store.set("a", "b", "c");
  EXPECT_EQ(store.clearAll(), ReturnCode::OK);
  EXPECT_EQ(store.get("a", "b", value), ReturnCode::SECTION_NOT_FOUND);
}

TEST_F(LocalStoreTest, UnreadableBlobIsKeptAsideBeforeTheStoreStartsEmpty) {
  {
    Device first(folder, "com.tumbleyard.game");
    engine::Runtime::Scope scope(*first.runtime);
    StorageManager::Local().set("settings", "sound", "1");
  }
  std::string original;
  {
    Device renamed(folder, "com.tumbleyard.other");  // another passphrase cannot read it
    engine::Runtime::Scope scope(*renamed.runtime);
    // Taken before the store is first used, because the set at the end of this block writes a new
    // blob under the same name.
    original = renamed.preferences().GetString(LocalStorageProvider::BlobPreferenceName());
    // This fixture is not a ToolboxTest, so the log has to be connected to this device's console
    // before the warning is raised.
    Kestrune::ToolBox::Common::Utilities::Logger::Log::initialize();
    std::string value;
    EXPECT_EQ(StorageManager::Local().get("settings", "sound", value), ReturnCode::SECTION_NOT_FOUND);
    Kestrune::ToolBox::Common::Utilities::Logger::Log::Flush();
    auto warnings = renamed.runtime->Local<engine::Console>().Entries(engine::ConsoleLevel::Warning);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(warnings[0].text.find("unreadable"), std::string::npos);
    // The warning must not give away the passphrase.
    EXPECT_EQ(warnings[0].text.find(StringsExtensions::ToSHA256("com.tumbleyard.other")), std::string::npos);
    StorageManager::Local().set("settings", "sound", "0");
  }
  Device after(folder, "com.tumbleyard.game");
  // The copy kept aside equals the old ciphertext exactly, even after the other device stored its
  // own data, so the first id could still decrypt it.
  EXPECT_EQ(after.preferences().GetString(LocalStorageProvider::UnreadableBlobPreferenceName()), original);
}

TEST_F(LocalStoreTest, CipherRoundTripsWithAFreshVectorEachTime) {
  std::string text = "{\"_timestamp\":1,\"_data\":{\"s\":{\"k\":\"vàlue\"}}}";
  auto first = StringsExtensions::Encrypt(text, "pass");
  auto second = StringsExtensions::Encrypt(text, "pass");
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_EQ(StringsExtensions::Decrypt(*first, "pass"), text);
  auto wrong = StringsExtensions::Decrypt(*first, "other");
  // A wrong passphrase may make Decrypt fail, or may yield garbage that happens to end in valid
  // padding. In the second case the JSON reader has to refuse it, so a result from Decrypt alone
  // does not prove the passphrase right.
  EXPECT_TRUE(!wrong || !Kestrune::ToolBox::Common::Utilities::Storage::StoreFromJson(*wrong));
  EXPECT_FALSE(StringsExtensions::Encrypt("", "pass"));
  EXPECT_FALSE(StringsExtensions::Encrypt("x", ""));
  EXPECT_FALSE(StringsExtensions::Decrypt("not base64!", "pass"));
  // Well-formed base64, but four characters carry only three bytes, too few for an encrypted text.
  EXPECT_FALSE(StringsExtensions::Decrypt("QUJD", "pass"));
}

TEST(StringHashes, UpperCaseHexOfTheStandardDigests) {
  // The letter case is part of the stored format: the MD5 text names the preference and the
  // SHA-256 text is the passphrase, so lower case digits would lose existing data.
  EXPECT_EQ(StringsExtensions::ToMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(StringsExtensions::ToSHA1("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
  EXPECT_EQ(StringsExtensions::ToSHA256(""), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
}

TEST(StoreJson, RefusesRecordsOfTheWrongShape) {
  using Kestrune::ToolBox::Common::Utilities::Storage::StoreFromJson;
  EXPECT_TRUE(StoreFromJson("{\"_timestamp\":0,\"_data\":{}}"));
  // An empty _data object is a valid empty store, but a record without _data is not.
  EXPECT_FALSE(StoreFromJson("{\"_timestamp\":0}"));
  EXPECT_FALSE(StoreFromJson("{\"_data\":{\"s\":{\"k\":1}}}"));
  EXPECT_FALSE(StoreFromJson("{\"_data\":{\"s\":[]}}"));
  // The number does not fit a 32-bit integer, whose unsigned limit is 4,294,967,295; the record is
  // refused rather than read with a wrapped time.
  EXPECT_FALSE(StoreFromJson("{\"_timestamp\":99999999999,\"_data\":{}}"));
  EXPECT_FALSE(StoreFromJson("[1]"));
}

}  // namespace
