/*
 * Checks where a program looks for its shipped files and its data by changing environment
 * variables for the length of a scope. A guard object restores each one, so the tests leave the
 * process as they found it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "server/hosting/program_folders.h"

namespace {

using server::hosting::DefaultDataFolder;
using server::hosting::ShippedFolder;

// Sets a variable for one test and puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // getenv points into the environment, which setenv may overwrite, so the old value is copied
    // first.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the guard; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ShippedFolderTest, TheVariableWinsAndAnEmptyOneCountsAsUnset) {
  {
    ScopedVariable named("TUMBLEYARD_ASSETS", "/elsewhere/assets");
    EXPECT_EQ(ShippedFolder("TUMBLEYARD_ASSETS", "assets"), "/elsewhere/assets");
  }
  // A program in the build tree has nothing installed beside it, so it reads the source tree.
  for (const char* value : {static_cast<const char*>(nullptr), ""}) {
    // A null value removes the variable and "" sets it empty; both must lead to the same folder.
    ScopedVariable unset("TUMBLEYARD_ASSETS", value);
    EXPECT_EQ(ShippedFolder("TUMBLEYARD_ASSETS", "assets"), std::filesystem::path(TUMBLEYARD_SOURCE_DIR) / "assets");
  }
}

TEST(DefaultDataFolderTest, FollowsXdgDataHomeElseHome) {
  ScopedVariable home("HOME", "/home/robin");
  {
    ScopedVariable xdg("XDG_DATA_HOME", "/data");
    EXPECT_EQ(DefaultDataFolder("tumbleyard"), "/data/tumbleyard");
  }
  for (const char* value : {static_cast<const char*>(nullptr), ""}) {
    ScopedVariable xdg("XDG_DATA_HOME", value);
    EXPECT_EQ(DefaultDataFolder("tumbleyard-server"), "/home/robin/.local/share/tumbleyard-server");
  }
}

}  // namespace
