#pragma once

#include <vector>

#include "platform/store/product.h"
#include "wire/backend/catalogue.h"

namespace Kestrune::Tumbleyard {

// The platform name that items and the configuration's override are matched against.
inline constexpr std::string_view kStorePlatform = "android";

// Sold here: no custom data, or custom data that names no platform or this one.
bool IsForThisPlatform(const wire::backend::CatalogItem& item);

// The store's products for a catalogue, in its order: items of other platforms are left out, and the
// lucky spin's boosters are sold only while the configuration offers them.
std::vector<platform::store::ProductDefinition> StoreProductsOf(const std::vector<wire::backend::CatalogItem>& catalog,
                                                                bool spinXpBoostEnabled);

}  // namespace Kestrune::Tumbleyard
