#pragma once

#include <array>
#include <cstdint>

namespace platform::random {

// WELL512a (Panneton, L'Ecuyer and Matsumoto): a fast generator with a 512-bit state, not for
// secrets. The seed expands into the sixteen state words as word i = fmix32(seed + (i + 1) * 0x9E3779B9),
// fmix32 being MurmurHash3's finaliser, so a seed replays a run exactly and no state is all zeros.
class Well512 {
 public:
  explicit Well512(std::uint32_t seed);

  std::uint32_t NextUInt32();
  // Uniform in [0, maxExclusive); 0 when maxExclusive is not positive.
  int Next(int maxExclusive);
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Next(int minInclusive, int maxExclusive);
  // Uniform in [0, 1).
  double NextDouble();

 private:
  std::uint32_t NextBelow(std::uint32_t bound);

  std::array<std::uint32_t, 16> state_{};
  unsigned index_ = 0;
};

}  // namespace platform::random
