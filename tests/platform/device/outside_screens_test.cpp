#include "platform/device/outside_screens.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/register_types.h"
#include "platform/social/social_dialog_screens.h"
#include "platform/store/purchase_sheet.h"
#include "support/test_device.h"

namespace {

// The back key goes to an outside party's screen before the game: each press cancels the one on top,
// and once none is left the key is the game's again.
TEST(OutsideScreens, TheBackKeyCancelsTheTopScreenFirstThenTheOneBelow) {
  testing_support::TestDevice device;
  engine::Runtime::Scope scope{device.runtime()};
  engine::RegisterEngineTypes(device.runtime().Types());
  auto& outside = device.runtime().Local<platform::OutsideScreens>();
  EXPECT_FALSE(outside.CancelTop());

  platform::social::SocialDialogScreens dialogs{device.runtime()};
  std::vector<std::optional<std::string>> names;
  dialogs.AskName([&](std::optional<std::string> name) { names.push_back(std::move(name)); });
  platform::store::Product product;
  product.definition.id = "coins_small";
  std::vector<bool> decisions;
  platform::store::PurchaseSheet sheet{device.runtime(), product, [&](bool bought) { decisions.push_back(bought); }};
  ASSERT_TRUE(sheet.Open());

  EXPECT_TRUE(outside.CancelTop());
  EXPECT_EQ(decisions, std::vector<bool>{false});
  EXPECT_TRUE(names.empty());
  EXPECT_TRUE(outside.CancelTop());
  EXPECT_EQ(names, (std::vector<std::optional<std::string>>{std::nullopt}));
  device.Step();
  EXPECT_EQ(dialogs.Shown(), nullptr);
  EXPECT_FALSE(outside.CancelTop());
}

}  // namespace
