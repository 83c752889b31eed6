#include "server/web/social_login.h"

#include "server/store/account_store.h"
#include "server/store/database.h"

namespace server::web {

bool HasSocialLogin(store::Database& database, std::string_view accountId) {
  store::Statement query = database.Prepare("SELECT 1 FROM logins WHERE account_id = ?1 AND method = ?2 LIMIT 1");
  query.Bind(1, accountId).Bind(2, static_cast<std::int64_t>(store::LoginMethod::Social));
  return query.Step();
}

}  // namespace server::web
