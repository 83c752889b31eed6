#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace bench {

// How a set of samples spreads: what a figure of "99 % of them within" needs.
struct Spread {
  std::size_t count = 0;
  double median = 0;
  double p99 = 0;
  double max = 0;
};

// The nearest-rank percentile: the smallest sample that at least that share of them do not exceed.
inline double Percentile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return 0;
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

inline Spread SpreadOf(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  Spread spread;
  spread.count = samples.size();
  if (samples.empty()) return spread;
  spread.median = Percentile(samples, 0.5);
  spread.p99 = Percentile(samples, 0.99);
  spread.max = samples.back();
  return spread;
}

// "name: 1234 samples, median 0.120 ms, p99 0.480 ms, max 2.100 ms"
inline std::string Describe(const std::string& name, const Spread& spread, const char* unit = "ms") {
  return fmt::format("{}: {} samples, median {:.3f} {}, p99 {:.3f} {}, max {:.3f} {}", name, spread.count,
                     spread.median, unit, spread.p99, unit, spread.max, unit);
}

}  // namespace bench
