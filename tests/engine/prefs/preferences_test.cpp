/*
 * Tests the key-value store that keeps ints, floats and strings in one file of the data folder.
 * Most tests write through one Preferences object, then open a second on the same folder to see
 * what reached the disk. Others plant a file by hand before opening the store, to imitate a crash
 * or a damaged file. The store is reached either through a Runtime, as in a real run, or directly
 * with a folder and an optional console for its warnings.
 */
#include "engine/prefs/preferences.h"

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/console.h"
#include "engine/core/runtime.h"
#include "engine/prefs/atomic_file.h"

namespace {

using engine::Preferences;

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs apart. The store's folder is one level
    // further down and does not exist yet, so a save has to create it, while removing the parent
    // clears everything.
    folder = std::filesystem::temp_directory_path() /
             ("prefs-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name()) /
             "data";
    std::filesystem::remove_all(folder.parent_path());
  }
  void TearDown() override { std::filesystem::remove_all(folder.parent_path()); }

  // Each call is a new run of the program on the same folder. The earlier device has to be
  // destroyed first if its unsaved values are to be found.
  std::unique_ptr<engine::Runtime> Device() {
    engine::World world;
    world.clock = std::make_shared<engine::ManualClock>();
    world.dataFolder = folder;
    return std::make_unique<engine::Runtime>(std::move(world));
  }
  // Reads the raw bytes, with no newline translation. A file that cannot be opened gives an empty
  // string.
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void Write(const std::filesystem::path& file, std::string_view text) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next line reads it.
    std::ofstream(file, std::ios::binary) << text;
  }
  std::filesystem::path File() const { return folder / Preferences::kFileName; }

  std::filesystem::path folder;
};

TEST_F(PreferencesTest, ValuesSurviveIntoTheNextRunOnTheSameFolder) {
  {
    auto device = Device();
    auto& prefs = device->Local<Preferences>();
    prefs.SetInt("ENABLE_LOG", 0);
    prefs.SetFloat("___MUSIC_VOLUME___", 0.25f);
    prefs.SetString("___DEFAULT_LANGUAGE_PREF___", "French");
    prefs.SetString("key with spaces, \"quotes\" and ünïcode", "x");
    prefs.SetFloat("whole float", 2.0f);
    ASSERT_TRUE(prefs.Save());
  }
  auto device = Device();
  auto& prefs = device->Local<Preferences>();
  EXPECT_EQ(prefs.GetInt("ENABLE_LOG", 1), 0);
  EXPECT_FLOAT_EQ(prefs.GetFloat("___MUSIC_VOLUME___", 0.5f), 0.25f);
  EXPECT_EQ(prefs.GetString("___DEFAULT_LANGUAGE_PREF___", "English"), "French");
  EXPECT_EQ(prefs.GetString("key with spaces, \"quotes\" and ünïcode"), "x");
  EXPECT_FLOAT_EQ(prefs.GetFloat("whole float"), 2.0f);  // stays a float, not an int
  EXPECT_EQ(prefs.GetInt("whole float", -1), -1);
}

TEST_F(PreferencesTest, DefaultsHasKeyAndDeletion) {
  Preferences prefs(folder, nullptr);
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_EQ(prefs.GetInt("a", 7), 7);
  EXPECT_EQ(prefs.GetString("a", "none"), "none");
  prefs.SetInt("a", 1);
  prefs.SetString("b", "");
  EXPECT_TRUE(prefs.HasKey("a"));
  EXPECT_TRUE(prefs.HasKey("b"));                   // an empty text is still a value
  EXPECT_EQ(prefs.GetString("a", "text"), "text");  // another kind reads as the default
  prefs.SetString("a", "now text");                 // and a set replaces the kind
  EXPECT_EQ(prefs.GetInt("a", 9), 9);
  prefs.DeleteKey("a");
  EXPECT_FALSE(prefs.HasKey("a"));
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("b"));
  ASSERT_TRUE(prefs.Save());
  // A second store reads the file afresh, which shows that the deletion was saved and not just
  // made in memory.
  EXPECT_FALSE(Preferences(folder, nullptr).HasKey("b"));
}

// The first device is a temporary that dies at the end of its statement. There is no call to Save,
// so the value can reach the second device only if closing writes it.
TEST_F(PreferencesTest, UnsavedChangesAreWrittenWhenTheDeviceCloses) {
  { Device()->Local<Preferences>().SetInt("___NUM_OF_LEVEL_PLAYED___", 3); }
  EXPECT_EQ(Device()->Local<Preferences>().GetInt("___NUM_OF_LEVEL_PLAYED___"), 3);
}

TEST_F(PreferencesTest, DataFolderIsCreatedForTheOwnerAlone) {
  Preferences prefs(folder, nullptr);
  prefs.SetInt("a", 1);
  ASSERT_TRUE(prefs.Save());
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  // The mask keeps the permission bits and drops the file type; 0700 gives the owner full access
  // and nobody else any.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(PreferencesTest, SaveWritesOnlyWhenSomethingChanged) {
  Preferences prefs(folder, nullptr);
  prefs.SetInt("a", 1);
  ASSERT_TRUE(prefs.Save());
  Write(File(), "marker");  // a write would replace it
  prefs.SetInt("a", 1);     // the same value is no change
  // Having nothing to write still counts as success, so the marker in the file is what tells the
  // two cases apart.
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(Read(File()), "marker");
  prefs.SetInt("a", 2);
  EXPECT_TRUE(prefs.Save());
  EXPECT_NE(Read(File()), "marker");
}

TEST_F(PreferencesTest, ACrashDuringASaveLeavesThePreviousStore) {
  {
    // The block closes this store before the leftover is planted, so its own closing cannot
    // disturb the temporary.
    Preferences prefs(folder, nullptr);
    prefs.SetString("blob", "old");
    ASSERT_TRUE(prefs.Save());
  }
  // What a kill between writing the temporary and renaming it leaves behind.
  Write(engine::AtomicTemporaryOf(File()), "{\"string\": {\"blob\": \"ne");
  engine::Console console;
  Preferences prefs(folder, &console);
  EXPECT_EQ(prefs.GetString("blob"), "old");
  EXPECT_TRUE(console.Entries().empty());
  // Opening the store removes the leftover. It is neither read nor reported, since the real file
  // is still whole.
  EXPECT_FALSE(std::filesystem::exists(engine::AtomicTemporaryOf(File())));
}

TEST_F(PreferencesTest, AtomicWriteReplacesAndRefusesAnUnwritableFolder) {
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(engine::WriteFileAtomically(File(), "first"));
  ASSERT_TRUE(engine::WriteFileAtomically(File(), "second"));
  EXPECT_EQ(Read(File()), "second");
  std::string reason;
  // The write does not create missing parent folders; it returns false and puts the cause into
  // reason.
  EXPECT_FALSE(engine::WriteFileAtomically(folder / "missing" / "file", "x", &reason));
  EXPECT_NE(reason.find("cannot create"), std::string::npos) << reason;
}

TEST_F(PreferencesTest, ACorruptStoreStartsEmptyAndIsKeptAside) {
  struct Case {
    const char* what;
    const char* text;
  };
  const Case cases[] = {
      {"truncated JSON", "{\"int\": {\"a\": 1"},
      {"not an object", "[1, 2, 3]"},
      {"wrong kind inside", "{\"int\": {\"a\": \"one\"}}"},
      {"binary noise", "\x01\x02\xff\xfe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from an empty folder, a case cannot find the set-aside copy of the case before it.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Write(File(), c.text);
    engine::Console console;
    Preferences prefs(folder, &console);
    // The truncated text and the one with the wrong kind both name "a", yet nothing of a damaged
    // file is taken over.
    EXPECT_FALSE(prefs.HasKey("a"));
    auto warnings = console.Entries(engine::ConsoleLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].text.find("preferences.json.corrupt"), std::string::npos) << warnings[0].text;
    EXPECT_EQ(Read(folder / "preferences.json.corrupt"), c.text);
    // The store has to stay usable after the damage: a new value is saved under the normal name
    // and read back.
    prefs.SetInt("a", 5);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(folder, nullptr).GetInt("a"), 5);
  }
}

TEST_F(PreferencesTest, NonFiniteFloatsDoNotSpoilTheFile) {
  {
    Preferences prefs(folder, nullptr);
    // JSON has no number for NaN, so a plain write of it would make the whole file unreadable and
    // lose "other" as well.
    prefs.SetFloat("nan", std::nanf(""));
    prefs.SetInt("other", 4);
    ASSERT_TRUE(prefs.Save());
  }
  engine::Console console;
  Preferences prefs(folder, &console);
  // The default is 1, so a lost key would read as 1 and fail here.
  EXPECT_TRUE(std::isnan(prefs.GetFloat("nan", 1)));
  EXPECT_EQ(prefs.GetInt("other"), 4);
  EXPECT_TRUE(console.Entries().empty());
}

TEST_F(PreferencesTest, WithoutADataFolderNothingIsWritten) {
  // With an empty folder path the values live in memory only, and Save reports false because there
  // is nowhere to write.
  Preferences prefs({}, nullptr);
  prefs.SetInt("a", 1);
  EXPECT_EQ(prefs.GetInt("a"), 1);
  EXPECT_FALSE(prefs.Save());
}

}  // namespace
