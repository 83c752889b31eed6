/*
 * Searches the inventory in order for ids containing "xpboost", skipping null entries; the
 * inventory keeps ownership of the item returned.
 */
#include "app/shop/xp_booster.h"

namespace app {

const Kestrune::ToolBox::Accounts::Item* FindXPBooster(const Kestrune::ToolBox::Accounts::Inventory& inventory) {
  for (const auto& item : inventory) {
    if (item && item->Id().find("xpboost") != std::string::npos) return item.get();
  }
  return nullptr;
}

const Kestrune::ToolBox::Accounts::Item* RunningBooster(const Kestrune::ToolBox::Accounts::Inventory& inventory,
                                                        std::chrono::system_clock::time_point now) {
  for (const auto& item : inventory) {
    // An expired booster does not end the search, so a later one can still be found. One that
    // expires exactly at `now` counts as expired.
    if (item && item->Id().find("xpboost") != std::string::npos && item->ExpiryDate() > now) return item.get();
  }
  return nullptr;
}

}  // namespace app
