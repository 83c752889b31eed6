#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Kestrune::ToolBox::Accounts {

// A balance the backend credits as data text: a signed 64-bit decimal integer, else 0.
std::int64_t ReadBalance(const std::map<std::string, std::string>& data, std::string_view key);

// A virtual currency's amount, 0 when the backend named none.
std::int64_t CurrencyAmount(const std::map<std::string, std::int32_t>& currencies, std::string_view code);

}  // namespace Kestrune::ToolBox::Accounts
