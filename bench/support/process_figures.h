#pragma once

#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace bench {

// A line of /proc/self/status in KiB ("VmRSS", "VmHWM"); 0 where the system has no such file.
inline std::int64_t StatusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::stoll(line.substr(field.size() + 1));
  }
  return 0;
}

inline double ResidentMiB() { return static_cast<double>(StatusKiB("VmRSS")) / 1024.0; }
inline double PeakResidentMiB() { return static_cast<double>(StatusKiB("VmHWM")) / 1024.0; }
// What the C heap has handed out and not had back, in all its arenas; the rest of what it holds is
// free space that it has not returned.
inline double HeapInUseMiB() {
  const struct mallinfo2 figures = mallinfo2();
  return static_cast<double>(figures.uordblks + figures.hblkhd) / (1024.0 * 1024.0);
}

}  // namespace bench
