/*
 * Converts the backend's item instances into shared Item records, one for each instance.
 */
#include "services/account/inventory_items.h"

namespace Kestrune::ToolBox::Accounts {

Inventory ToItems(const std::vector<wire::backend::ItemInstance>& aItems) {
  Inventory items;
  items.reserve(aItems.size());
  for (const auto& instance : aItems) {
    auto item = std::make_shared<Item>();
    item->SetInstanceId(instance.itemInstanceId);
    item->SetId(instance.itemId);
    item->SetName(instance.displayName);
    // An absent date becomes kMaxDate, while a present 0 is a real time, 1970-01-01T00:00:00Z.
    item->SetPurchaseDate(instance.purchaseDate ? FromUnixSeconds(*instance.purchaseDate) : kMaxDate);
    item->SetExpiryDate(instance.expiration ? FromUnixSeconds(*instance.expiration) : kMaxDate);
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace Kestrune::ToolBox::Accounts
