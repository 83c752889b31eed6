#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace app {

enum class ApplicationValidity : std::int32_t { Valid = 0, Invalid_Version = 2 };

std::string_view ApplicationValidityName(ApplicationValidity validity);

// Whether the running version may play against a configuration that expects `expected`. Versions
// have two to four dot-separated numbers compared as numbers, and an absent part ranks below any
// present one, so 1.2 is older than 1.2.0. No expectation lets every version through; a version on
// either side that does not read as one counts as outdated, with a warning.
ApplicationValidity IsApplicationValid(std::string_view expected, std::string_view running);

}  // namespace app
