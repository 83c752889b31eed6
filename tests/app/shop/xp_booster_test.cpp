/*
 * Checks which XP booster in an inventory is shown and which one counts as running. FindXPBooster
 * takes the first booster in inventory order, expired or not, while RunningBooster also needs an
 * expiry later than the given time. That time is passed in, so the results do not depend on the
 * machine's clock.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/shop/xp_booster.h"
#include "services/account/item.h"

namespace {

using Kestrune::ToolBox::Accounts::FromUnixSeconds;
using Kestrune::ToolBox::Accounts::Inventory;
using Kestrune::ToolBox::Accounts::Item;

constexpr std::int64_t kNow = 1'800'000'000;

std::shared_ptr<Item> Owned(std::string id, std::int64_t expiry) {
  auto item = std::make_shared<Item>();
  item->SetId(std::move(id));
  item->SetExpiryDate(FromUnixSeconds(expiry));
  return item;
}

TEST(XPBooster, TheFirstBoosterIsShownAndOnlyAnUnexpiredOneRuns) {
  struct Case {
    const char* name;
    Inventory inventory;
    const char* shown;    // instance id of the booster shown, or none
    const char* running;  // instance id of the booster that blocks a second, or none
  };
  // Sets an instance id, so that a case can tell which of two boosters was returned.
  auto named = [](std::shared_ptr<Item> item, const char* instance) {
    item->SetInstanceId(instance);
    return item;
  };
  // With two boosters the expired a is shown because it comes first, but b, 5 seconds ahead of
  // now, is the one that runs. An expiry equal to now no longer runs.
  const std::vector<Case> cases = {
      {"no items", {}, nullptr, nullptr},
      {"other items", {named(Owned("character_c7", kNow + 60), "c")}, nullptr, nullptr},
      {"one running", {named(Owned("xpboost_24h", kNow + 60), "a")}, "a", "a"},
      {"expired stays shown but runs no more", {named(Owned("xpboost_24h", kNow - 1), "a")}, "a", nullptr},
      {"expiring this second", {named(Owned("xpboost_24h", kNow), "a")}, "a", nullptr},
      {"two, first in inventory order shown",
       {named(Owned("spin_xpboost_1h", kNow - 5), "a"), named(Owned("xpboost_24h", kNow + 5), "b")},
       "a",
       "b"},
      {"the id is matched case by case", {named(Owned("XPBOOST_24h", kNow + 60), "a")}, nullptr, nullptr},
  };
  const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(kNow));
  for (const auto& test : cases) {
    // Turns null into the text none, so a missing booster compares like any other answer.
    auto idOf = [](const Item* item) { return item != nullptr ? item->InstanceId() : std::string("none"); };
    EXPECT_EQ(idOf(app::FindXPBooster(test.inventory)), test.shown != nullptr ? test.shown : "none") << test.name;
    EXPECT_EQ(idOf(app::RunningBooster(test.inventory, now)), test.running != nullptr ? test.running : "none")
        << test.name;
  }
}

}  // namespace
