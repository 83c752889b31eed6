#pragma once

#include <cstdint>

namespace Kestrune::ToolBox::Common::Utilities::Storage {

enum class ReturnCode : std::int32_t {
  OK = 0,
  ERROR = -1,
  BAD_ARGUMENTS = -2,
  SECTION_NOT_FOUND = -3,
  KEY_NOT_FOUND = -4,
};

}  // namespace Kestrune::ToolBox::Common::Utilities::Storage
