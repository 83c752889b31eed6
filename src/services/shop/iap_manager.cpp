/*
 * Takes the shop from an empty start to completed purchases. The catalogue is fetched from the
 * backend, kept and announced, then turned into the product list that starts the store; purchases,
 * prices and added products are refused until a store start has succeeded. A purchase goes to the
 * store, whose grant callback has the backend hand over the item, and the outcome returns through
 * the purchase callback. Pending requests hold a handle to the manager and check it when the
 * answer arrives.
 */
#include "services/shop/iap_manager.h"

#include <nlohmann/json.hpp>

#include "platform/backend/backend_client.h"
#include "platform/store/store_client.h"
#include "services/account/account_manager.h"
#include "services/shop/store_products.h"
#include "toolbox/config/game_config.h"
#include "toolbox/logging/log.h"

namespace Kestrune::Tumbleyard {
namespace {

using ToolBox::Common::Utilities::Logger::Log;
namespace store = platform::store;

// The result callbacks the app shell installs, kept per device.
struct IAPCallbacks {
  IAPManager::CallbackOnCatalogReady catalogFetched;
  IAPManager::CallbackOnReadyToPurchase readyToPurchase;
  IAPManager::CallbackPurchaseComplete purchaseComplete;
};

// Reached through the current runtime and not through a manager, so callbacks can be installed
// while no manager exists.
IAPCallbacks& Callbacks() { return engine::Runtime::Current().Local<IAPCallbacks>(); }

// Falls back from message to error to a fixed text, so the log line always gives some reason.
std::string ErrorText(const platform::backend::CallResult& result) {
  if (!result.message.empty()) return result.message;
  if (!result.error.empty()) return result.error;
  return "the backend could not be reached";
}

// Without a config the boost counts as switched off.
bool SpinXpBoostEnabled() {
  const auto config = GameConfig::Config();
  return config && config->Generals.SpinXPBoostEnable;
}

std::string ReceiptOf(const IAPManager::Product& product) {
  // This JSON type sorts its keys, so the text comes out as Payload, Store, TransactionID whatever
  // the order written here.
  return nlohmann::json{
      {"Store", "TumbleyardStore"}, {"TransactionID", product.transactionId}, {"Payload", product.definition.id}}
      .dump();
}

}  // namespace

IAPManager::CallbackOnCatalogReady& IAPManager::onCatalogFetched() { return Callbacks().catalogFetched; }
IAPManager::CallbackOnReadyToPurchase& IAPManager::onReadyToPurchase() { return Callbacks().readyToPurchase; }
IAPManager::CallbackPurchaseComplete& IAPManager::onPurchaseComplete() { return Callbacks().purchaseComplete; }

store::StoreClient& IAPManager::Store() { return GetRuntime().Local<store::StoreClient>(); }

platform::backend::BackendClient& IAPManager::Backend() {
  return ToolBox::Accounts::AccountManager::Instance().Backend();
}

void IAPManager::_initIAPPoducts() {
  engine::Handle<IAPManager> self = this;
  Backend().GetCatalogItems(std::string(kCatalogVersion), [self](const platform::backend::CallResult& result,
                                                                 const wire::backend::CatalogResult& reply) {
    IAPManager* manager = self.Get();
    if (manager == nullptr) return;
    // A failed fetch ends the chain: the store is not started, so the ready callback stays silent
    // and the catalogue callback is the one sign of failure.
    if (!result.Ok()) {
      Log::Error("IAPManager : Catalog retrieve failed err: {0}", ErrorText(result));
      if (auto& fetched = onCatalogFetched()) fetched(false, nullptr);
      return;
    }
    manager->_onCatalog(reply.catalog);
  });
}

void IAPManager::_onCatalog(std::vector<CatalogItem> items) {
  Log::Debug("IAPManager : Products fetched count : {0}", items.size());
  _catalog = std::move(items);
  // The callback gets a pointer to the stored catalogue, not a copy, and a later fetch overwrites
  // what it points to. It runs before the store starts, so on a first start the price getters
  // still return their empty values.
  if (auto& fetched = onCatalogFetched()) fetched(true, &*_catalog);
  _initStore(StoreProductsOf(*_catalog, SpinXpBoostEnabled()));
}

void IAPManager::_initStore(std::vector<store::ProductDefinition> products) {
  engine::Handle<IAPManager> self = this;
  store::StoreListener listener;
  listener.initialized = [self] {
    if (IAPManager* manager = self.Get()) manager->_onStoreInitialized(true);
  };
  listener.initializeFailed = [self](store::InitializationFailureReason reason) {
    Log::Error("IAPManager : Store initialisation failed: {0}", store::ReasonName(reason));
    if (IAPManager* manager = self.Get()) manager->_onStoreInitialized(false);
  };
  listener.purchaseFailed = [self](const Product& product, store::PurchaseFailureReason reason) {
    if (IAPManager* manager = self.Get()) manager->_onPurchaseFailed(product, reason);
  };
  listener.purchaseSucceeded = [self](const Product& product) {
    if (IAPManager* manager = self.Get()) manager->_onPurchaseSucceeded(product);
  };
  // The seller's side of a purchase: the backend grants what the store sold to the signed-in player.
  store::Grant grant = [self](const std::string& productId, std::function<void(store::GrantOutcome)> done) {
    // Each path here answers the store through done, even when the manager is gone. Only a refusal
    // by the backend becomes Refused; other failures become Unreachable, which keeps a declined
    // purchase apart from one that got no verdict.
    if (!self) return done(store::GrantOutcome::Unreachable);
    Backend().PurchaseItem(
        std::string(kCatalogVersion), productId,
        [done = std::move(done)](const platform::backend::CallResult& result, const wire::backend::PurchaseResult&) {
          if (result.Ok()) return done(store::GrantOutcome::Granted);
          done(result.status == platform::backend::CallStatus::Refused ? store::GrantOutcome::Refused
                                                                       : store::GrantOutcome::Unreachable);
        });
  };
  Store().Initialize(std::move(products), std::move(listener), std::move(grant));
}

void IAPManager::_onStoreInitialized(bool success) {
  // A failed start leaves both flags as they were, so after a failed first start purchases and
  // price queries go on being refused.
  if (!success) {
    if (auto& ready = onReadyToPurchase()) ready(false, nullptr);
    return;
  }
  Log::Debug("IAPManager : Store listener initialized");
  // The flags are set before the callback runs, so its handler may ask for prices or start a
  // purchase straight away.
  _hasController = true;
  _isInited = true;
  if (auto& ready = onReadyToPurchase()) ready(true, _catalog ? &*_catalog : nullptr);
}

void IAPManager::_initiatePurchase(std::string_view a_strProductID) {
  if (!_hasController) {
    // Nothing is started; the caller still hears that the purchase did not happen.
    Log::Error("IAPManager : InitiatePurchase IAPManager not initialized");
    // The store was not asked, so a product holding just the requested id is made up to let the
    // callback tell which purchase failed.
    _onPurchaseFailed(Product{store::ProductDefinition{std::string(a_strProductID)}, {}, {}},
                      store::PurchaseFailureReason::PurchasingUnavailable);
    return;
  }
  Store().InitiatePurchase(a_strProductID);
}

void IAPManager::_onPurchaseFailed(const Product& product, store::PurchaseFailureReason reason) {
  Log::Error("IAPManager : Purchase failed product: {0}, reason: {1}", product.definition.id,
             store::ReasonName(reason));
  // A failure carries a reason but no transaction id or receipt; a success carries those two and
  // no reason. Handlers must check the flag before reading the optional values.
  if (auto& complete = onPurchaseComplete()) complete(false, product, reason, std::nullopt, std::nullopt);
}

void IAPManager::_onPurchaseSucceeded(const Product& product) {
  Log::Info("IAPManager : Purchase complete product: {0}", product.definition.id);
  if (auto& complete = onPurchaseComplete())
    complete(true, product, std::nullopt, product.transactionId, ReceiptOf(product));
}

// Empty text stands for both a store that is not ready and an id the store does not know; only the
// first is logged.
std::string IAPManager::_getLocalizedPriceString(std::string_view a_strProductID) {
  if (!_hasController) {
    Log::Error("IAPManager : GetLocalizedPriceString IAPManager not initialized");
    return {};
  }
  const Product* product = Store().WithId(a_strProductID);
  return product != nullptr ? product->metadata.localizedPriceString : std::string();
}

// Returns 0 in the same two cases, so a caller cannot tell a missing price from a real price of
// zero by the number alone.
double IAPManager::_getLocalizedPrice(std::string_view a_strProductID) {
  if (!_hasController) {
    Log::Error("IAPManager : GetLocalizedPrice IAPManager not initialized");
    return 0;
  }
  const Product* product = Store().WithId(a_strProductID);
  return product != nullptr ? product->metadata.localizedPrice : 0;
}

void IAPManager::_addAdditionalProducts(const std::set<store::ProductDefinition>& aProducts,
                                        CallbackAddProducts aCallback) {
  // A call made too early is answered with false before this method returns, so the callback must
  // be ready to run at once.
  if (!_hasController) {
    Log::Error("IAPManager : AddAdditionalProducts IAPManager not initialized");
    if (aCallback) aCallback(false);
    return;
  }
  // Both outcome handlers need the one callback, which can be moved only once; sharing it keeps it
  // alive until either of them runs.
  auto shared = std::make_shared<CallbackAddProducts>(std::move(aCallback));
  Store().FetchAdditionalProducts(
      aProducts,
      [shared] {
        Log::Debug("IAPManager : AddAdditionalProducts Success");
        if (*shared) (*shared)(true);
      },
      [shared](store::InitializationFailureReason reason) {
        Log::Error("IAPManager : AddAdditionalProducts Failed error: {0}", store::ReasonName(reason));
        if (*shared) (*shared)(false);
      });
}

}  // namespace Kestrune::Tumbleyard
