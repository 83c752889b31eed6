/*
 * Scrambles one 32-bit seed into sixteen state words and then steps them as a ring, one word out
 * per step. The bounded integers and the doubles are built on NextUInt32, so every draw moves the
 * same state and the order of calls decides the results.
 */
#include "platform/random/well512.h"

#include <cstddef>
#include <limits>

namespace platform::random {
namespace {

constexpr std::uint32_t kGoldenRatio = 0x9E3779B9U;

std::uint32_t Finalise(std::uint32_t value) {
  value ^= value >> 16U;
  value *= 0x85EBCA6BU;
  value ^= value >> 13U;
  value *= 0xC2B2AE35U;
  value ^= value >> 16U;
  return value;
}

}  // namespace

Well512::Well512(std::uint32_t seed) {
  for (std::size_t i = 0; i < state_.size(); ++i) {
    // Finalise can be undone and the multiplier is odd, so the sixteen words all differ and at
    // most one of them is zero.
    state_[i] = Finalise(seed + static_cast<std::uint32_t>(i + 1) * kGoldenRatio);
  }
}

std::uint32_t Well512::NextUInt32() {
  auto at = [this](unsigned offset) -> std::uint32_t& { return state_[(index_ + offset) & 15U]; };
  const std::uint32_t v0 = at(0);
  const std::uint32_t vm1 = at(13);
  const std::uint32_t vm2 = at(9);
  const std::uint32_t z0 = at(15);
  const std::uint32_t z1 = (v0 ^ (v0 << 16U)) ^ (vm1 ^ (vm1 << 15U));
  const std::uint32_t z2 = vm2 ^ (vm2 >> 11U);
  const std::uint32_t newV1 = z1 ^ z2;
  at(0) = newV1;
  at(15) = (z0 ^ (z0 << 2U)) ^ (z1 ^ (z1 << 18U)) ^ (z2 << 28U) ^ (newV1 ^ ((newV1 << 5U) & 0xDA442D24U));
  // Adding 15 modulo 16 steps back by one, onto the word just written: from 0 to 15.
  index_ = (index_ + 15U) & 15U;
  return state_[index_];
}

// Rejection keeps every value in [0, bound) equally likely.
std::uint32_t Well512::NextBelow(std::uint32_t bound) {
  // Drops the top 2^32 mod bound values: for bound 3 that is one value, so limit is 4294967294 and
  // 4294967295 values remain, a multiple of 3. Bound must not be zero.
  const std::uint32_t limit =
      std::numeric_limits<std::uint32_t>::max() - (std::numeric_limits<std::uint32_t>::max() % bound + 1) % bound;
  std::uint32_t value = NextUInt32();
  while (value > limit) {
    value = NextUInt32();
  }
  return value % bound;
}

int Well512::Next(int maxExclusive) { return Next(0, maxExclusive); }

int Well512::Next(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) {
    return minInclusive;
  }
  // The subtraction needs 64 bits: from the lowest int to the highest the span is 4294967295,
  // which still fits in 32 unsigned bits.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + NextBelow(span));
}

double Well512::NextDouble() {
  // 53 random bits fill a double's mantissa exactly.
  const std::uint64_t high = NextUInt32() >> 5U;
  const std::uint64_t low = NextUInt32() >> 6U;
  return static_cast<double>((high << 26U) | low) * 0x1.0p-53;
}

}  // namespace platform::random
