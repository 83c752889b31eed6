#pragma once

#include "server/backend/backend_context.h"
#include "server/economy/match_book.h"

namespace server::economy {

// Applies accepted decisions to the accounts, each in one transaction with the statistics it moves.
// Only players' own accounts are touched: the seat accounts of computer and same-device seats play
// for nothing. A balance never goes below zero: a stake or a charge takes at most what is there.
class AccountBook {
 public:
  explicit AccountBook(backend::BackendContext& context) : context_(context) {}

  void Apply(const Decision& decision);

 private:
  void Take(const Stake& stake);
  void Pay(const Reward& reward);
  void Grant(const Experience& experience);
  void Charge(const GemCharge& charge);
  // Moves a currency by at most what the balance allows; false when the source was applied before.
  bool Move(const std::string& account, std::string_view code, std::int64_t delta, std::string_view reason,
            const std::string& source);
  void AddToStatistic(const std::string& account, const std::string& name, std::int64_t amount);
  void SetStatistic(const std::string& account, const std::string& name, std::int64_t value);
  // The percent of the best experience booster the account holds now; 0 without one.
  std::int64_t BoosterPercent(const std::string& account);

  backend::BackendContext& context_;
};

}  // namespace server::economy
