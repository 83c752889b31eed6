#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Kestrune::Tumbleyard::UI {

// A count from a start to an end value, read at a fraction t of its way.
template <class T>
struct IncrementerData {
  T start{};
  T end{};
  IncrementerData(T from, T to) : start(from), end(to) {}
  virtual ~IncrementerData() = default;
  IncrementerData(const IncrementerData&) = default;
  IncrementerData& operator=(const IncrementerData&) = default;
  virtual T Lerp(float a_t) const = 0;
};

// Whole numbers: the step is truncated toward zero. At the end the value is the end itself, which
// single precision alone would miss for large counts.
struct LongIncrementer final : IncrementerData<std::int64_t> {
  using IncrementerData::IncrementerData;
  std::int64_t Lerp(float a_t) const override {
    if (a_t >= 1) return end;
    const auto span = static_cast<float>(static_cast<double>(end) - static_cast<double>(start));
    const float step = span * a_t;
    constexpr auto kMost = static_cast<float>(std::numeric_limits<std::int64_t>::max() / 2);
    return start + static_cast<std::int64_t>(std::clamp(step, -kMost, kMost));
  }
};

struct FloatIncrementer final : IncrementerData<float> {
  using IncrementerData::IncrementerData;
  float Lerp(float a_t) const override {
    if (a_t >= 1) return end;
    return start + (end - start) * std::clamp(a_t, 0.0f, 1.0f);
  }
};

}  // namespace Kestrune::Tumbleyard::UI
