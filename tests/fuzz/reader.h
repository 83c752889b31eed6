#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"

namespace fuzzing {

// One reader of what reaches the game or its server from outside, run over any bytes. It must come
// back from every input without a crash, a sanitizer's report or an exception; what else it promises
// it checks with Expect.
struct Reader {
  std::string_view name;
  void (*read)(std::span<const std::uint8_t> bytes);
  std::vector<std::string> (*seeds)();  // well-formed inputs for the fuzzer to start from
};

std::span<const Reader> Readers();
const Reader* FindReader(std::string_view name);

// A file of the content the server hands out, as shipped.
std::string ContentFile(const std::string& relativePath);

// Named in the report of a broken promise, for replays of stored inputs.
void SetInputName(std::string name);

// A broken promise: said on stderr, then aborted, so that the fuzzer keeps the input and a replay fails.
void Expect(bool holds, std::string_view what);

}  // namespace fuzzing
