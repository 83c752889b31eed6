/*
 * Checks which catalogue items become store products, and how an item's custom data and class are
 * read. The StoreProducts tests build small catalogues with Item and compare the ids, types and
 * order that StoreProductsOf returns. The IAPItemData tests call the parser and the class lookup
 * directly, so neither kind needs a runtime or a device.
 */
#include <gtest/gtest.h>

#include "services/shop/iap_item_data.h"
#include "services/shop/store_products.h"

namespace {

using Kestrune::Tumbleyard::IAPItemCustomData;
using Kestrune::Tumbleyard::IAPItemData;
using Kestrune::Tumbleyard::IAPType;
using Kestrune::Tumbleyard::StoreProductsOf;
using platform::store::ProductType;
using wire::backend::CatalogItem;
using wire::backend::Consumable;

// The default consumable has a count of 1 and no period, so tests about other rules need not
// mention it.
CatalogItem Item(std::string id, std::string customData, std::optional<Consumable> consumable = Consumable{1, {}}) {
  CatalogItem item;
  item.itemId = std::move(id);
  item.itemClass = "gold";
  item.customData = std::move(customData);
  item.consumable = consumable;
  return item;
}

TEST(StoreProducts, OffersItemsOfThisPlatformInCatalogueOrder) {
  // The platform is compared with its case: "android" is offered and "Android" is not. An empty
  // platform suits any device. Custom data that fails to parse filters nothing, which is why
  // "badly_typed" is offered although it names ios: its textual order spoils the whole record.
  const std::vector<CatalogItem> catalog = {
      Item("plain", ""),
      Item("ios", R"({"platform":"ios"})"),
      Item("android", R"({"platform":"android"})"),
      Item("Android", R"({"platform":"Android"})"),
      Item("everywhere", R"({"platform":"","order":2})"),
      Item("unreadable", "not json"),
      Item("badly_typed", R"({"platform":"ios","order":"first"})"),
  };
  std::vector<std::string> offered;
  for (const auto& product : StoreProductsOf(catalog, false)) offered.push_back(product.id);
  // The result keeps catalogue order; the "order":2 of "everywhere" does not move it.
  EXPECT_EQ(offered, (std::vector<std::string>{"plain", "android", "everywhere", "unreadable", "badly_typed"}));
}

TEST(StoreProducts, SpinBoostersOnlyWhileConfiguredAndOnlyForThisPlatform) {
  const std::vector<CatalogItem> catalog = {Item("spin_xpboost_1h", ""),
                                            Item("spin_xpboost_ios", R"({"platform":"ios"})")};
  EXPECT_TRUE(StoreProductsOf(catalog, false).empty());
  const auto enabled = StoreProductsOf(catalog, true);
  // The flag lifts the booster rule alone, so the ios booster still falls to the platform filter.
  ASSERT_EQ(enabled.size(), 1U);
  EXPECT_EQ(enabled[0].id, "spin_xpboost_1h");
}

TEST(StoreProducts, ConsumableWhenUsedUpByCountOrPeriod) {
  const std::vector<CatalogItem> catalog = {Item("count", "", Consumable{1, {}}),
                                            Item("period", "", Consumable{{}, 3600}), Item("neither", "", Consumable{}),
                                            Item("none", "", std::nullopt)};
  const auto products = StoreProductsOf(catalog, false);
  ASSERT_EQ(products.size(), 4U);
  EXPECT_EQ(products[0].type, ProductType::Consumable);
  EXPECT_EQ(products[1].type, ProductType::Consumable);
  // A consumable record with neither count nor period counts the same as no record.
  EXPECT_EQ(products[2].type, ProductType::NonConsumable);
  EXPECT_EQ(products[3].type, ProductType::NonConsumable);
}

TEST(IAPItemData, ReadsTheShopsMembersOfTheCustomData) {
  const auto data =
      IAPItemCustomData::Parse(R"({"oldValue":"25000","tagline":"popular","order":2,"percent":20,"platform":""})");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->OldValue, "25000");
  EXPECT_EQ(data->Tag, "popular");
  EXPECT_EQ(data->Order, 2);
  EXPECT_EQ(data->Multiplier, 20);
  EXPECT_TRUE(data->Platform.empty());
  // 4294967296 is 2 to the 32nd, one more than 32 bits hold; it has to be refused rather than wrap
  // to 0.
  for (const char* unreadable : {"", "[]", "{", R"({"order":1.5})", R"({"order":4294967296})", R"({"percent":"20"})"}) {
    EXPECT_FALSE(IAPItemCustomData::Parse(unreadable)) << unreadable;
  }
  // An empty object is readable, since no member is required.
  EXPECT_TRUE(IAPItemCustomData::Parse("{}"));
}

TEST(IAPItemData, TheItemClassNamesTheTabInAnyCase) {
  EXPECT_EQ(IAPItemData::TypeOfClass("gold"), IAPType::GOLD);
  EXPECT_EQ(IAPItemData::TypeOfClass("Gems"), IAPType::GEMS);
  EXPECT_EQ(IAPItemData::TypeOfClass("xp_booster"), IAPType::XP_BOOSTER);
  EXPECT_EQ(IAPItemData::TypeOfClass("lucky_spin"), IAPType::NONE);
}

}  // namespace
