#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server::geo {

// A country code as the geo-IP reply gives it: two ASCII letters, upper-cased; none for anything else.
std::optional<std::string> CountryCode(std::string_view text);

// The territory of a POSIX locale name ("en_GB.UTF-8@euro" gives "GB"); none for "C", "POSIX" and
// names without one.
std::optional<std::string> CountryOfLocale(std::string_view locale);

// The country of the machine: LC_ALL when set, else LANG, as the C library ranks them; "US" when
// neither names one.
std::string MachineCountry(const char* lcAll, const char* lang);

}  // namespace server::geo
