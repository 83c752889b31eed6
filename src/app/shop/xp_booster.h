#pragma once

#include <chrono>

#include "services/account/player.h"

namespace app {

// The experience booster the player holds: the first item of the inventory, in its order, whose id
// contains "xpboost"; none when there is no such item.
const Kestrune::ToolBox::Accounts::Item* FindXPBooster(const Kestrune::ToolBox::Accounts::Inventory& inventory);

// The first booster of the inventory that has not expired at `now`, or none.
const Kestrune::ToolBox::Accounts::Item* RunningBooster(const Kestrune::ToolBox::Accounts::Inventory& inventory,
                                                        std::chrono::system_clock::time_point now);

}  // namespace app
