#pragma once

#include <string_view>

namespace server::store {
class Database;
}

namespace server::web {

// Whether the account can be signed in to with a social-network identity.
bool HasSocialLogin(store::Database& database, std::string_view accountId);

}  // namespace server::web
