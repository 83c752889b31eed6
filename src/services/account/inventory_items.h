#pragma once

#include <string>
#include <vector>

#include "services/account/player.h"
#include "wire/backend/replies.h"

namespace Kestrune::ToolBox::Accounts {

// The backend's owned items as records, in the backend's order.
Inventory ToItems(const std::vector<wire::backend::ItemInstance>& aItems);
// The items as a JSON array of the record's JSON form.
std::string InventoryJson(const Inventory& aItems);

}  // namespace Kestrune::ToolBox::Accounts
