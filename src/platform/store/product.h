#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::store {

// A consumable can be bought again and again; a non-consumable is owned once.
enum class ProductType : std::uint8_t { Consumable, NonConsumable };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  bool operator<(const ProductDefinition& other) const { return id < other.id; }
};

struct ProductMetadata {
  std::string localizedPriceString;  // as the store shows it, currency sign included
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  std::string localizedTitle;  // the product's name in the store's listing; empty when it has none
};

// A product the store sells: its definition and the store's price for it.
struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  std::string transactionId;  // set on the product of a completed purchase
};

enum class InitializationFailureReason : std::uint8_t { PurchasingUnavailable, NoProductsAvailable };

enum class PurchaseFailureReason : std::uint8_t {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  UserCancelled,
  PaymentDeclined,
};

std::string_view ReasonName(InitializationFailureReason reason);
std::string_view ReasonName(PurchaseFailureReason reason);

}  // namespace platform::store
