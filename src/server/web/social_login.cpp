/*
 * Answers whether an account has a social login by asking an AccountStore built over the given
 * database for that one call.
 */
#include "server/web/social_login.h"

#include "server/store/account_store.h"
#include "server/store/database.h"

namespace server::web {

bool HasSocialLogin(store::Database& database, std::string_view accountId) {
  return store::AccountStore(database).HasLogin(accountId, store::LoginMethod::Social);
}

}  // namespace server::web
