#pragma once

#include <string_view>

#include "server/backend/backend_context.h"
#include "wire/backend/replies.h"

namespace server::backend {

// The whole record of the signed-in player, as a sign-in hands it back.
wire::backend::CombinedInfo CombinedInfoOf(BackendContext& context, const store::AccountRow& account);
// What anyone may see of a player: their own call sees their private data too.
wire::backend::PlayerProfileResult ProfileOf(BackendContext& context, const store::AccountRow& account,
                                             bool ownProfile);
wire::backend::Currencies CurrenciesOf(BackendContext& context, std::string_view accountId);
std::vector<wire::backend::ItemInstance> InventoryOf(BackendContext& context, std::string_view accountId);

}  // namespace server::backend
