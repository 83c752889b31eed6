#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/product.h"
#include "services/shop/iap_type.h"
#include "wire/backend/catalogue.h"

namespace app {

class Game;

// The shop's side of the application controller: the catalogue and the store's prices reach the
// screens, and a purchase runs from the player's tap to the thank-you and the balance re-read.
class Purchases {
 public:
  using CatalogItem = wire::backend::CatalogItem;
  using Product = platform::store::Product;

  explicit Purchases(Game& game) : _game(game) {}

  // Hands the shop layer the three handlers below.
  void Install();
  void _initiatePurchace(std::string a_strItemID);
  void _onCatalogFetched(bool aSuccess, const std::vector<CatalogItem>* aCatalogItems);
  void _onReadyToPurchase(bool aSuccess, const std::vector<CatalogItem>* aCatalogItems);
  void _onPurchaseComplete(bool aSuccess, const Product& aProduct,
                           std::optional<platform::store::PurchaseFailureReason> aReason);
  // The shop is opened on a kind of pack. Until a catalogue has arrived it waits for one, and a
  // fetch that failed before is tried again, so that the wait has an end.
  void ShowShop(Kestrune::Tumbleyard::IAPType type);
  // The localized word for what a product is, from its catalogue class; empty for a product the
  // catalogue lacks.
  static std::string ItemTypeText(std::string_view productId);

 private:
  void BuyUnlessBoosterRuns(const std::string& itemId);
  void ReportPurchase(const Product& product, const std::string& itemType) const;

  Game& _game;
  bool _catalogFailed = false;
};

}  // namespace app
