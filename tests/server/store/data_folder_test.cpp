#include "server/store/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Whether the folder was there before, open to everyone, or is made by the server: afterwards only
// its owner can list or read it.
TEST(DataFolderTest, IsReadableByItsOwnerOnly) {
  std::string scratch = (fs::temp_directory_path() / "server-data-XXXXXX").string();
  ASSERT_NE(::mkdtemp(scratch.data()), nullptr);
  const fs::path existing = fs::path(scratch) / "existing";
  fs::create_directories(existing);
  fs::permissions(existing, fs::perms::all);
  for (const fs::path& path : {existing, fs::path(scratch) / "new" / "nested"}) {
    {
      server::store::DataFolder folder(path);
      EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all) << path;
    }
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all) << path << " after the server stopped";
  }
  fs::remove_all(scratch);
}

}  // namespace
