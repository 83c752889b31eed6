// libFuzzer's entry to one reader, chosen when the program is built. With TUMBLEYARD_FUZZ_SEEDS set
// to a folder, the reader's seeds are written there first, one file each.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz/reader.h"

namespace {

const fuzzing::Reader& TheReader() {
  static const fuzzing::Reader* reader = fuzzing::FindReader(TUMBLEYARD_FUZZ_READER);
  fuzzing::Expect(reader != nullptr, "the program names a reader");
  return *reader;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  const char* seeds = std::getenv("TUMBLEYARD_FUZZ_SEEDS");
  if (seeds == nullptr) return 0;
  std::filesystem::create_directories(seeds);
  int index = 0;
  for (const std::string& seed : TheReader().seeds()) {
    std::ofstream(std::filesystem::path(seeds) / ("seed-" + std::to_string(++index)), std::ios::binary) << seed;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TheReader().read({data, size});
  return 0;
}
