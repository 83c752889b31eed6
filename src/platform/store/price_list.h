#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/product.h"

namespace platform::store {

// The store's prices in one currency, in cents, by product id.
struct PriceList {
  std::string currency;
  std::string symbol;
  std::map<std::string, std::int64_t, std::less<>> cents;

  // Nothing when the text is not such a list, or a price is negative or not a whole number of cents.
  static std::optional<PriceList> Parse(std::string_view json);
  std::optional<ProductMetadata> PriceOf(std::string_view id) const;
};

}  // namespace platform::store
