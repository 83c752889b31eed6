#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wire/backend/replies.h"

namespace wire::backend {

inline constexpr std::string_view kCatalogueMain = "Main";

struct Consumable {
  std::optional<std::int64_t> usageCount;
  std::optional<std::int64_t> usagePeriod;  // seconds an owned instance lasts
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("UsageCount", self.usageCount, limits::kUsageCount);
    v.Field("UsagePeriod", self.usagePeriod, limits::kUsagePeriodSeconds);
  }
};

// One thing the shop can sell. Its custom data is JSON text of the shop's own members; a purchase
// grants the bundled currencies, and an owned instance of the item unless the item is only currency.
struct CatalogItem {
  std::string itemId;
  std::string itemClass;
  std::string displayName;
  std::string description;
  std::string itemImageUrl;
  std::string customData;
  std::optional<Consumable> consumable;
  Currencies bundledVirtualCurrencies;
  bool grantsInstance = false;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("ItemId", self.itemId, limits::kItemId);
    v.Field("ItemClass", self.itemClass, limits::kItemText);
    v.Field("DisplayName", self.displayName, limits::kItemText);
    v.Field("Description", self.description, limits::kItemText);
    v.Field("ItemImageUrl", self.itemImageUrl, limits::kOptionalUrl);
    v.Field("CustomData", self.customData, limits::kCustomData);
    v.Field("Consumable", self.consumable);
    v.Field("BundledVirtualCurrencies", self.bundledVirtualCurrencies, limits::kCurrencies, limits::kAmount);
    v.Field("GrantsInstance", self.grantsInstance);
  }
};

struct CatalogResult {
  std::vector<CatalogItem> catalog;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("Catalog", self.catalog, limits::kItems);
  }
};

struct PurchaseResult {
  std::vector<ItemInstance> items;  // the instances granted, if any
  Currencies virtualCurrency;       // the balances after the purchase
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("Items", self.items, limits::kItems);
    v.Field("VirtualCurrency", self.virtualCurrency, limits::kCurrencies, limits::kAmount);
  }
};

}  // namespace wire::backend
