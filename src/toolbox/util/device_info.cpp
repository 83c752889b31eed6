#include "toolbox/util/device_info.h"

#include <sys/utsname.h>

namespace Kestrune::ToolBox::Common::Utilities {

std::string OperatingSystemDescription() {
  utsname name{};
  if (uname(&name) != 0) return "Unknown";
  return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

}  // namespace Kestrune::ToolBox::Common::Utilities
