#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/store/price_list.h"
#include "platform/store/product.h"
#include "platform/store/purchase_sheet.h"

namespace engine {
class Runtime;
}

namespace platform::store {

inline constexpr std::string_view kPriceListUrl = "https://content.tumbleyard.test/store/prices.json";

// What the store tells whoever started it. Every call arrives on the main thread.
struct StoreListener {
  std::function<void()> initialized;
  std::function<void(InitializationFailureReason)> initializeFailed;
  std::function<void(const Product&, PurchaseFailureReason)> purchaseFailed;
  std::function<void(const Product&)> purchaseSucceeded;
};

// How a confirmed purchase reaches the seller's server, which grants the goods; the answer says
// whether it did.
enum class GrantOutcome : std::uint8_t { Granted, Refused, Unreachable };
using Grant = std::function<void(const std::string& productId, std::function<void(GrantOutcome)> done)>;

// The phone's store of in-app products as this device has it. Prices come from the store's price
// list; a purchase is confirmed or cancelled on the store's own sheet, and the seller's server is then
// asked to grant it. No money is taken.
class StoreClient {
 public:
  explicit StoreClient(engine::Runtime& runtime);
  ~StoreClient();
  StoreClient(const StoreClient&) = delete;
  StoreClient& operator=(const StoreClient&) = delete;

  // Products without a price in the store are left out. Initialising again replaces the products.
  void Initialize(std::vector<ProductDefinition> definitions, StoreListener listener, Grant grant);
  bool Initialized() const { return initialized_; }

  const Product* WithId(std::string_view id) const;
  // The result arrives through the listener, once.
  void InitiatePurchase(std::string_view id);
  void FetchAdditionalProducts(const std::set<ProductDefinition>& definitions, std::function<void()> success,
                               std::function<void(InitializationFailureReason)> failure);

  // The sheet of the purchase waiting for the player, if any.
  PurchaseSheet* OpenSheet() { return sheet_ && sheet_->Open() ? sheet_.get() : nullptr; }

 private:
  void FetchPrices(std::function<void(std::optional<PriceList>)> done);
  void AddPriced(const std::vector<ProductDefinition>& definitions, const PriceList& prices);
  void Decided(bool confirmed);

  engine::Runtime& runtime_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  StoreListener listener_;
  Grant grant_;
  std::vector<Product> products_;
  std::unique_ptr<PurchaseSheet> sheet_;
  std::optional<Product> pending_;
  bool initialized_ = false;
  int transactions_ = 0;
};

}  // namespace platform::store
