// Every stored input through its reader: its seeds, and the inputs that once found a fault, so that
// those faults stay mended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/reader.h"

namespace fuzzing {
namespace {

// The file is read in binary mode, so no byte is translated on the way in. One that cannot be
// opened gives an empty string, just as an empty file does.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

void Replay(const Reader& reader, const std::string& input) {
  reader.read({reinterpret_cast<const std::uint8_t*>(input.data()), input.size()});
}

class ReplayTest : public ::testing::TestWithParam<Reader> {};

TEST_P(ReplayTest, EveryStoredInputIsReadSafely) {
  const Reader& reader = GetParam();
  const std::filesystem::path folder = std::filesystem::path(TUMBLEYARD_FUZZ_CORPUS) / reader.name;
  // Building a directory_iterator on a missing folder throws, so the folder is checked first and
  // the failure names the path.
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder << " holds the reader's stored inputs";
  int stored = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    SetInputName(entry.path().string());
    Replay(reader, Bytes(entry.path()));
    ++stored;
  }
  // An empty folder would skip the loop and pass without a single read, so at least one stored
  // input is required.
  EXPECT_GT(stored, 0) << "every reader keeps its seeds";
}

INSTANTIATE_TEST_SUITE_P(Readers, ReplayTest, ::testing::ValuesIn(Readers().begin(), Readers().end()),
                         [](const ::testing::TestParamInfo<Reader>& reader) {
                           std::string name(reader.param.name);
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // so "room-client" becomes "roomclient".
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace fuzzing
