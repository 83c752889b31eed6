/*
 * Filters a catalogue down to what this platform sells and gives each remaining item a store
 * product type.
 */
#include "services/shop/store_products.h"

#include "services/shop/iap_item_data.h"

namespace Kestrune::Tumbleyard {

bool IsForThisPlatform(const wire::backend::CatalogItem& item) {
  const auto custom = IAPItemCustomData::Parse(item.customData);
  // Custom data that Parse gives no value for counts as unrestricted, so such an item is kept.
  return !custom || custom->Platform.empty() || custom->Platform == kStorePlatform;
}

std::vector<platform::store::ProductDefinition> StoreProductsOf(const std::vector<wire::backend::CatalogItem>& catalog,
                                                                bool spinXpBoostEnabled) {
  std::vector<platform::store::ProductDefinition> products;
  for (const auto& item : catalog) {
    if (!IsForThisPlatform(item)) continue;
    if (item.itemId.find("spin_xpboost") != std::string::npos && !spinXpBoostEnabled) continue;
    // A consumable part alone is not enough: with neither a usage count nor a usage period the
    // item is listed as NonConsumable.
    const bool consumable = item.consumable && (item.consumable->usageCount || item.consumable->usagePeriod);
    products.push_back({item.itemId, consumable ? platform::store::ProductType::Consumable
                                                : platform::store::ProductType::NonConsumable});
  }
  return products;
}

}  // namespace Kestrune::Tumbleyard
