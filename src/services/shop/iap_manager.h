/*
 * Declares a singleton shop front in which static calls forward to underscore-prefixed instance
 * methods, so callers need no object of their own. The state these share is an optional catalogue
 * and two flags, empty and false at first. Results reach the rest of the app through three
 * assignable callback slots, apart from the add-products call, which takes its own callback. The
 * private handlers split the work by source: the backend's catalogue, the store's initialisation
 * and the outcome of a purchase.
 */
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/product.h"
#include "toolbox/core/singleton_behaviour.h"
#include "wire/backend/catalogue.h"

namespace platform::backend {
class BackendClient;
}
namespace platform::store {
class StoreClient;
}

namespace Kestrune::Tumbleyard {

// The shop: the backend's catalogue turned into the platform store's products, their prices, and
// purchases, whose goods the backend grants.
class IAPManager : public ToolBox::Common::Core::SingletonBehaviour<IAPManager> {
 public:
  static constexpr std::string_view kTypeName = "IAPManager";
  static constexpr std::string_view kCatalogVersion = "Main";
  static void Describe(engine::TypeBuilder<IAPManager>& /*type*/) {}

  using CatalogItem = wire::backend::CatalogItem;
  using Product = platform::store::Product;
  using CallbackOnCatalogReady = std::function<void(bool, const std::vector<CatalogItem>*)>;
  using CallbackOnReadyToPurchase = std::function<void(bool, const std::vector<CatalogItem>*)>;
  using CallbackAddProducts = std::function<void(bool)>;
  // On failure the reason is set and the transaction and receipt are not.
  using CallbackPurchaseComplete =
      std::function<void(bool, const Product&, std::optional<platform::store::PurchaseFailureReason>,
                         std::optional<std::string> transactionId, std::optional<std::string> receipt)>;

  // Each slot is returned by mutable reference and holds a single std::function, so assigning a
  // listener replaces the one before it. A slot nobody assigned is empty, and calling an empty
  // std::function throws.
  static CallbackOnCatalogReady& onCatalogFetched();
  static CallbackOnReadyToPurchase& onReadyToPurchase();
  static CallbackPurchaseComplete& onPurchaseComplete();

  // Reads _isInited alone, so holding a catalogue is not enough to make this true.
  static bool IsReady() { return Instance()._isInited; }
  // No value and an empty list differ: the first means no catalogue is held, the second a
  // catalogue without items.
  static const std::optional<std::vector<CatalogItem>>& Catalog() { return Instance()._catalog; }
  static void InitIAPPoducts() { Instance()._initIAPPoducts(); }
  static void InitiatePurchase(std::string_view a_strProductID) { Instance()._initiatePurchase(a_strProductID); }
  static std::string GetLocalizedPriceString(std::string_view a_strProductID) {
    return Instance()._getLocalizedPriceString(a_strProductID);
  }
  static double GetLocalizedPrice(std::string_view a_strProductID) {
    return Instance()._getLocalizedPrice(a_strProductID);
  }
  // The set drops definitions that compare equivalent, and the callback is moved on to the
  // instance method rather than copied.
  static void AddAdditionalProducts(const std::set<platform::store::ProductDefinition>& aProducts,
                                    CallbackAddProducts aCallback) {
    Instance()._addAdditionalProducts(aProducts, std::move(aCallback));
  }

  void _initIAPPoducts();
  void _initiatePurchase(std::string_view a_strProductID);
  std::string _getLocalizedPriceString(std::string_view a_strProductID);
  double _getLocalizedPrice(std::string_view a_strProductID);
  void _addAdditionalProducts(const std::set<platform::store::ProductDefinition>& aProducts,
                              CallbackAddProducts aCallback);

 private:
  platform::store::StoreClient& Store();
  // The signed-in player's: the catalogue is read from it and purchases are granted by it.
  static platform::backend::BackendClient& Backend();
  void _onCatalog(std::vector<CatalogItem> items);
  void _initStore(std::vector<platform::store::ProductDefinition> products);
  void _onStoreInitialized(bool success);
  void _onPurchaseFailed(const Product& product, platform::store::PurchaseFailureReason reason);
  void _onPurchaseSucceeded(const Product& product);

  bool _hasController = false;
  bool _isInited = false;
  std::optional<std::vector<CatalogItem>> _catalog;
};

}  // namespace Kestrune::Tumbleyard
