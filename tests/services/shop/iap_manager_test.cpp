#include <gtest/gtest.h>

#include "engine/register_types.h"
#include "engine/ui/button.h"
#include "platform/backend/backend_client.h"
#include "platform/store/store_client.h"
#include "services/account/account_manager.h"
#include "services/shop/iap_manager.h"
#include "support/stand_in/online_device.h"

namespace {

using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::AccountType;
using Kestrune::ToolBox::Accounts::ReturnCode;
using Kestrune::Tumbleyard::IAPManager;
using platform::backend::CallResult;
using platform::store::PurchaseFailureReason;

// The outcome of one purchase. Reason and transaction are optional because a cancelled purchase
// has a reason but no transaction.
struct PurchaseEnd {
  bool success = false;
  std::string productId;
  std::optional<PurchaseFailureReason> reason;
  std::optional<std::string> transactionId;
};

// A phone signed in to the stand-in backend, with the shop's callbacks recorded.
class IAPManagerTest : public testing::Test {
 protected:
  IAPManagerTest() {
    engine::RegisterEngineTypes(device.runtime().Types());
    bool signedIn = false;
    // The callback writes to a local variable, so the run below has to bring the answer while the
    // constructor is still active.
    AccountManager::login(AccountType::GUEST, [&](ReturnCode code) { signedIn = code == ReturnCode::OK; });
    device.Run(2.0);
    EXPECT_TRUE(signedIn);
    IAPManager::onCatalogFetched() = [this](bool success, const auto* items) {
      catalogAnswers.push_back(success);
      // The item list may be null, in which case the size keeps its starting value of 0.
      if (items != nullptr) catalogSize = items->size();
    };
    IAPManager::onReadyToPurchase() = [this](bool success, const auto*) { readyAnswers.push_back(success); };
    IAPManager::onPurchaseComplete() = [this](bool success, const auto& product, auto reason, auto transaction, auto) {
      purchases.push_back({success, product.definition.id, reason, transaction});
    };
  }
  // Asks the backend for the balance instead of trusting a value held on the phone. A result of -1
  // means that no good answer came within the half second.
  std::int64_t ServerCoins() {
    std::int64_t coins = -1;
    AccountManager::Instance().Backend().GetInventory(
        [&](const CallResult& result, const wire::backend::InventoryResult& inventory) {
          if (result.Ok()) coins = inventory.virtualCurrency.at("CO");
        });
    device.Run(0.5);
    return coins;
  }
  // Clicks a button of the open store sheet by its name. A failed ASSERT leaves only this helper,
  // so the test goes on and its own checks fail after it.
  void PressOnSheet(const char* button) {
    auto* sheet = device.runtime().Local<platform::store::StoreClient>().OpenSheet();
    ASSERT_NE(sheet, nullptr);
    auto* found = sheet->Root()->Find(std::string("Card/Buttons/") + button);
    ASSERT_NE(found, nullptr);
    auto* widget = found->GetComponent<engine::ui::Button>();
    widget->OnClick().Invoke(*found);
  }

  testing_support::StandInWorld world;
  testing_support::OnlineDevice device{world};
  engine::Runtime::Scope scope{device.runtime()};
  std::vector<bool> catalogAnswers;
  std::vector<bool> readyAnswers;
  std::vector<PurchaseEnd> purchases;
  std::size_t catalogSize = 0;
};

TEST_F(IAPManagerTest, PricesAreEmptyUntilTheStoreHasStarted) {
  // Before the store has started, a price is empty text or 0, and asking for it is no error.
  EXPECT_FALSE(IAPManager::IsReady());
  EXPECT_EQ(IAPManager::GetLocalizedPriceString("coins_5000"), "");
  EXPECT_EQ(IAPManager::GetLocalizedPrice("coins_5000"), 0);
  IAPManager::InitIAPPoducts();
  device.Run(1.0);
  EXPECT_EQ(catalogAnswers, (std::vector<bool>{true}));
  EXPECT_EQ(catalogSize, 11U);
  EXPECT_EQ(readyAnswers, (std::vector<bool>{true}));
  EXPECT_TRUE(IAPManager::IsReady());
  EXPECT_EQ(IAPManager::GetLocalizedPriceString("coins_5000"), "€0.99");
  EXPECT_DOUBLE_EQ(IAPManager::GetLocalizedPrice("gems_300"), 4.99);
  // An unknown product reads the same as a store that has not started, so an empty price alone
  // does not tell the two apart.
  EXPECT_EQ(IAPManager::GetLocalizedPriceString("no_such_item"), "");
  // The lucky spin's booster is not offered while the configuration does not ask for it.
  EXPECT_EQ(IAPManager::GetLocalizedPriceString("spin_xpboost_1h"), "");
}

TEST_F(IAPManagerTest, AConfirmedPurchaseRaisesTheBalanceTheServerReports) {
  IAPManager::InitIAPPoducts();
  device.Run(1.0);
  // The balance is read first and only the difference compared, so the test does not depend on
  // what a new player starts with.
  const std::int64_t before = ServerCoins();
  IAPManager::InitiatePurchase("coins_5000");
  // One step lets the sheet open before its button is looked up.
  device.Step();
  PressOnSheet("Buy");
  device.Run(0.5);
  ASSERT_EQ(purchases.size(), 1U);
  EXPECT_TRUE(purchases[0].success);
  EXPECT_EQ(purchases[0].productId, "coins_5000");
  EXPECT_TRUE(purchases[0].transactionId);
  EXPECT_EQ(ServerCoins(), before + 5000);
}

TEST_F(IAPManagerTest, ACancelledOrEarlyPurchaseFailsAndGrantsNothing) {
  IAPManager::InitiatePurchase("coins_5000");  // before the store is ready
  ASSERT_EQ(purchases.size(), 1U);
  EXPECT_EQ(purchases[0].reason, PurchaseFailureReason::PurchasingUnavailable);
  IAPManager::InitIAPPoducts();
  device.Run(1.0);
  const std::int64_t before = ServerCoins();
  IAPManager::InitiatePurchase("coins_5000");
  // Refused at once with its own callback while the first purchase is still undecided. That is why
  // gems_50 is recorded second and the cancelled coins_5000 third.
  IAPManager::InitiatePurchase("gems_50");  // while the first sheet is open
  PressOnSheet("Cancel");
  device.Run(0.5);
  ASSERT_EQ(purchases.size(), 3U);
  EXPECT_EQ(purchases[1].reason, PurchaseFailureReason::ExistingPurchasePending);
  EXPECT_EQ(purchases[1].productId, "gems_50");
  EXPECT_EQ(purchases[2].reason, PurchaseFailureReason::UserCancelled);
  EXPECT_FALSE(purchases[2].transactionId);
  EXPECT_EQ(ServerCoins(), before);
}

TEST_F(IAPManagerTest, AFailedCatalogueFetchNeverStartsTheStore) {
  // Replaces the ticket from the guest login with one the backend does not accept, so the
  // catalogue fetch fails.
  AccountManager::Instance().Backend().SetSessionTicket("not-a-ticket");
  IAPManager::InitIAPPoducts();
  device.Run(1.0);
  EXPECT_EQ(catalogAnswers, (std::vector<bool>{false}));
  // An empty list, not one with false: after a failed fetch the ready callback is not called at
  // all.
  EXPECT_TRUE(readyAnswers.empty());
  EXPECT_FALSE(IAPManager::Catalog());
}

}  // namespace
