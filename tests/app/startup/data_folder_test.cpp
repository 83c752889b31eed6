#include "app/startup/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The game's data folder holds its kept secrets: only its owner may list or read it, whether the
// folder was there before, open to everyone, or is made now.
TEST(GameDataFolderTest, IsReadableByItsOwnerOnlyAndHeldByOneGame) {
  std::string scratch = (fs::temp_directory_path() / "game-data-XXXXXX").string();
  ASSERT_NE(::mkdtemp(scratch.data()), nullptr);
  const fs::path existing = fs::path(scratch) / "existing";
  fs::create_directories(existing);
  fs::permissions(existing, fs::perms::all);
  for (const fs::path& path : {existing, fs::path(scratch) / "new" / "nested"}) {
    std::string error;
    auto folder = app::DataFolder::Open(path, error);
    ASSERT_TRUE(folder) << error;
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all) << path;
    EXPECT_FALSE(app::DataFolder::Open(path, error)) << "a second game on the same folder";
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
  }
  fs::remove_all(scratch);
}

}  // namespace
