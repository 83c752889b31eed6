#pragma once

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

}  // namespace bench
