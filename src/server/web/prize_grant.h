#pragma once

#include <string_view>

#include "server/backend/backend_context.h"
#include "server/web/reel.h"

namespace server::web {

// Gives the prize to the account; false when a balance would pass its limit. Call inside the
// transaction that took the gems, so that a refused prize gives them back.
bool GrantPrize(backend::BackendContext& context, std::string_view accountId, const Prize& prize);

}  // namespace server::web
