#include "platform/store/store_client.h"

#include "engine/core/runtime.h"

namespace platform::store {

StoreClient::StoreClient(engine::Runtime& runtime) : runtime_(runtime) {}

StoreClient::~StoreClient() { *alive_ = false; }

void StoreClient::Initialize(std::vector<ProductDefinition> definitions, StoreListener listener, Grant grant) {
  listener_ = std::move(listener);
  grant_ = std::move(grant);
  FetchPrices([this, definitions = std::move(definitions)](std::optional<PriceList> prices) {
    if (!prices) {
      if (listener_.initializeFailed) listener_.initializeFailed(InitializationFailureReason::PurchasingUnavailable);
      return;
    }
    products_.clear();
    AddPriced(definitions, *prices);
    if (products_.empty()) {
      if (listener_.initializeFailed) listener_.initializeFailed(InitializationFailureReason::NoProductsAvailable);
      return;
    }
    initialized_ = true;
    if (listener_.initialized) listener_.initialized();
  });
}

const Product* StoreClient::WithId(std::string_view id) const {
  for (const Product& product : products_) {
    if (product.definition.id == id) return &product;
  }
  return nullptr;
}

void StoreClient::InitiatePurchase(std::string_view id) {
  const Product* product = initialized_ ? WithId(id) : nullptr;
  const auto fail = [this](const Product& failed, PurchaseFailureReason reason) {
    if (listener_.purchaseFailed) listener_.purchaseFailed(failed, reason);
  };
  if (product == nullptr) {
    return fail(Product{ProductDefinition{std::string(id)}, {}, {}}, PurchaseFailureReason::ProductUnavailable);
  }
  if (pending_) return fail(*product, PurchaseFailureReason::ExistingPurchasePending);
  pending_ = *product;
  sheet_.reset();
  sheet_ = std::make_unique<PurchaseSheet>(runtime_, *product, [this](bool confirmed) { Decided(confirmed); });
  if (!sheet_->Open()) {
    sheet_.reset();
    fail(*std::exchange(pending_, std::nullopt), PurchaseFailureReason::PurchasingUnavailable);
  }
}

void StoreClient::Decided(bool confirmed) {
  // The sheet has closed itself; it is dropped at the next purchase, not inside its own call.
  Product product = *pending_;
  if (!confirmed || !grant_) {
    pending_.reset();
    if (listener_.purchaseFailed) listener_.purchaseFailed(product, PurchaseFailureReason::UserCancelled);
    return;
  }
  grant_(product.definition.id, [this, alive = alive_, product](GrantOutcome outcome) mutable {
    if (!*alive) return;
    pending_.reset();
    if (outcome != GrantOutcome::Granted) {
      const auto reason = outcome == GrantOutcome::Refused ? PurchaseFailureReason::PaymentDeclined
                                                           : PurchaseFailureReason::PurchasingUnavailable;
      if (listener_.purchaseFailed) listener_.purchaseFailed(product, reason);
      return;
    }
    product.transactionId = "T" + std::to_string(++transactions_);
    if (listener_.purchaseSucceeded) listener_.purchaseSucceeded(product);
  });
}

void StoreClient::FetchAdditionalProducts(const std::set<ProductDefinition>& definitions, std::function<void()> success,
                                          std::function<void(InitializationFailureReason)> failure) {
  FetchPrices([this, definitions = std::vector<ProductDefinition>(definitions.begin(), definitions.end()),
               success = std::move(success), failure = std::move(failure)](std::optional<PriceList> prices) {
    if (!prices) {
      if (failure) failure(InitializationFailureReason::PurchasingUnavailable);
      return;
    }
    const std::size_t before = products_.size();
    AddPriced(definitions, *prices);
    if (products_.size() == before && !definitions.empty()) {
      if (failure) failure(InitializationFailureReason::NoProductsAvailable);
      return;
    }
    if (success) success();
  });
}

void StoreClient::AddPriced(const std::vector<ProductDefinition>& definitions, const PriceList& prices) {
  for (const ProductDefinition& definition : definitions) {
    if (WithId(definition.id) != nullptr) continue;
    if (auto price = prices.PriceOf(definition.id)) products_.push_back(Product{definition, *price, {}});
  }
}

void StoreClient::FetchPrices(std::function<void(std::optional<PriceList>)> done) {
  const auto& http = runtime_.GetWorld().http;
  if (!http) return done(std::nullopt);
  engine::HttpRequest request;
  request.url = std::string(kPriceListUrl);
  request.timeoutSeconds = 15;
  http->Send(std::move(request), [alive = alive_, done = std::move(done)](const engine::HttpReply& reply) {
    if (!*alive) return;
    if (reply.outcome != engine::HttpOutcome::Finished || reply.status != 200) return done(std::nullopt);
    done(PriceList::Parse(reply.body));
  });
}

}  // namespace platform::store
