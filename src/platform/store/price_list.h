#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/product.h"

namespace platform::store {

// The store's prices in one currency, in cents, by product id, and the names the store lists the
// products under.
struct PriceList {
  std::string currency;
  std::string symbol;
  std::map<std::string, std::int64_t, std::less<>> cents;
  std::map<std::string, std::string, std::less<>> titles;

  // Nothing when the text is not such a list, a price is negative or not a whole number of cents, or
  // a title is not text. The titles may be left out.
  static std::optional<PriceList> Parse(std::string_view json);
  std::optional<ProductMetadata> PriceOf(std::string_view id) const;
};

}  // namespace platform::store
