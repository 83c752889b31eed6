#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server::store {

class Database;

inline constexpr std::int64_t kMaxBalance = INT32_MAX;  // balances travel as 32-bit amounts

enum class BalanceChange : std::uint8_t { Applied, AlreadyApplied, InsufficientFunds, OverLimit };

// Virtual currencies with a journal of every change. A change names its source (a purchase, a match
// event) so that one delivered twice is applied once; a balance never goes below zero.
class WalletStore {
 public:
  explicit WalletStore(Database& database) : database_(database) {}

  std::map<std::string, std::int64_t> Balances(std::string_view accountId);
  // Call inside a transaction that holds the rest of the change.
  BalanceChange Apply(std::string_view accountId, std::string_view code, std::int64_t delta, std::string_view reason,
                      const std::optional<std::string>& source, std::int64_t now);

 private:
  std::int64_t Balance(std::string_view accountId, std::string_view code);

  Database& database_;
};

}  // namespace server::store
