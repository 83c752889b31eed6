/*
 * Reads amounts out of backend maps, with 0 standing for a missing one so that callers can add the
 * results without checks.
 */
#include "services/account/balances.h"

#include <charconv>

namespace Kestrune::ToolBox::Accounts {

std::int64_t ReadBalance(const std::map<std::string, std::string>& data, std::string_view key) {
  const auto found = data.find(std::string(key));
  if (found == data.end()) return 0;
  const std::string& text = found->second;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number that fits: "12x" stops at the x and an oversized value sets
  // error, so both give 0.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return 0;
  return value;
}

std::int64_t CurrencyAmount(const std::map<std::string, std::int32_t>& currencies, std::string_view code) {
  const auto found = currencies.find(std::string(code));
  return found == currencies.end() ? 0 : found->second;
}

}  // namespace Kestrune::ToolBox::Accounts
