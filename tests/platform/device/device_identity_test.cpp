/*
 * Checks the identity kept for a data folder: 32 lower-case hex digits, made on the first request,
 * stored in a file and read back afterwards. The tests reach into the stored file directly to
 * check its content and permissions, and to damage it.
 */
#include "platform/device/device_identity.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/support/scratch_folder.h"

namespace {

using platform::device::DeviceIdentity;

bool IsLowerHex32(const std::string& text) {
  return text.size() == 32 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

class DeviceIdentityTest : public testing::Test {
 protected:
  std::filesystem::path StoredFile() const { return folder_.path() / "data" / "device-identity"; }
  std::filesystem::path DataFolder() const { return folder_.path() / "data"; }
  platform_tests::ScratchFolder folder_;
};

TEST_F(DeviceIdentityTest, IsMadeOnceAndReadBackLater) {
  const std::string first = DeviceIdentity(DataFolder());
  EXPECT_TRUE(IsLowerHex32(first)) << first;
  EXPECT_EQ(DeviceIdentity(DataFolder()), first);
  EXPECT_EQ(platform_tests::ReadFile(StoredFile()), first);
}

TEST_F(DeviceIdentityTest, IsKeptReadableByTheOwnerAlone) {
  DeviceIdentity(DataFolder());
  struct stat info {};
  ASSERT_EQ(stat(StoredFile().c_str(), &info), 0);
  // The mask drops the file type bits from st_mode and leaves the permissions: read and write for
  // the owner, nothing for group or others.
  EXPECT_EQ(info.st_mode & 0777U, 0600U);
}

TEST_F(DeviceIdentityTest, EachDataFolderHasItsOwn) {
  EXPECT_NE(DeviceIdentity(DataFolder()), DeviceIdentity(folder_.path() / "other"));
}

TEST_F(DeviceIdentityTest, ACorruptFileIsReplaced) {
  const std::string original = DeviceIdentity(DataFolder());
  // In turn: wrong text, 33 digits, 31 digits, the right length with letters outside hex, and an
  // empty file.
  for (const std::string& corrupt :
       {std::string("not an identity"), original + "0", original.substr(1), std::string(32, 'G'), std::string()}) {
    platform_tests::WriteFile(StoredFile(), corrupt);
    const std::string replaced = DeviceIdentity(DataFolder());
    EXPECT_TRUE(IsLowerHex32(replaced)) << corrupt;
    // A truncated or extended identity is not repaired; a fresh one takes its place, and the next
    // call has to read that one back.
    EXPECT_NE(replaced, original);
    EXPECT_EQ(DeviceIdentity(DataFolder()), replaced);
  }
}

}  // namespace
