/*
 * Takes requests one at a time under a single lock, picks the call by path and turns exceptions
 * into error replies. Sign-in paths are matched before the ticket is looked at, the realtime token
 * path right after it, and the remaining paths only for player accounts. Expired credentials are
 * swept as requests come in, so no timer is needed. The realtime check and the server's own work
 * take the same lock, because they share the context with the calls.
 */
#include "server/backend/backend.h"

#include <exception>

#include "server/backend/text_checks.h"
#include "wire/backend/endpoints.h"

namespace server::backend {

namespace wb = wire::backend;
namespace endpoints = wire::backend::endpoints;

namespace {

// Only sets how soon dead rows are cleared: Sessions checks the expiry at each lookup, so a longer
// interval keeps no ticket alive. After a sweep at 1,000,000 ms, a request at 1,059,999 does not
// sweep and one at 1,060,000 does.
constexpr std::int64_t kSweepIntervalMs = 60'000;

}  // namespace

// The sessions and call groups are built from references to context_ by their member initialisers,
// so context_ must stay declared before them. The database is only referenced and must outlive the
// backend.
Backend::Backend(store::Database& database, Catalogue catalogue, BackendSettings settings)
    : context_(database, std::move(catalogue), std::move(settings)) {}

BackendReply Backend::Handle(const BackendRequest& request) {
  std::lock_guard lock(mutex_);
  try {
    // Measured before anything is decoded; a body of exactly kMaxRequestBytes still passes.
    if (request.body.size() > endpoints::kMaxRequestBytes) {
      return Fail(413, wb::errors::kInvalidRequest, "the request is too long");
    }
    // lastSweep_ moves only after the sweep has succeeded, so one that throws is tried again with
    // the next request.
    if (context_.Now() - lastSweep_ >= kSweepIntervalMs) {
      sessions_.RemoveExpired();
      lastSweep_ = context_.Now();
    }
    return Route(request);
  } catch (const CallRefused& refused) {
    // Calls throw this from inside a transaction. Handled ahead of the general case, it keeps its
    // own status, such as 409 for a full friend list, instead of becoming a 500.
    return refused.reply;
  } catch (const std::exception&) {
    // The reason stays here: it may name files or SQL, and the client can do nothing with it.
    return Fail(500, wb::errors::kInternal, "the server could not answer");
  }
}

bool Backend::VerifyRealtimeToken(std::string_view applicationId, std::string_view userId, std::string_view token) {
  std::lock_guard lock(mutex_);
  try {
    return sessions_.VerifyRealtimeToken(applicationId, userId, token);
  } catch (const std::exception&) {
    // A check that could not be carried out counts as a failed one, so the caller needs no
    // exception handling.
    return false;
  }
}

// The work must not call back into this backend: the mutex is not recursive and is held until the
// work returns. Exceptions are not caught here and reach the caller, with the lock released on the
// way.
void Backend::Serve(const std::function<void(BackendContext&)>& work) {
  std::lock_guard lock(mutex_);
  work(context_);
}

// Takes the lock because a sign-in may be reading the setting on another thread. An empty function
// switches the check off again.
void Backend::VerifySocialTokensWith(std::function<bool(std::string_view, std::string_view)> check) {
  const std::lock_guard lock(mutex_);
  context_.settings.socialTokenValid = std::move(check);
}

BackendReply Backend::Route(const BackendRequest& request) {
  const std::string_view path = request.path;
  if (path == endpoints::kLoginWithCustomId) return signIn_.WithCustomId(request.body);
  if (path == endpoints::kLoginWithDevice) return signIn_.WithDevice(request.body);
  if (path == endpoints::kLoginWithSocial) return signIn_.WithSocial(request.body);
  if (path == endpoints::kLoginWithGamesAccount) return signIn_.WithGamesAccount(request.body);
  // The paths above need no ticket, since they are the ones that hand it out. From here on an
  // unknown path without a valid ticket gets 401, not 404.
  const auto caller = sessions_.Authenticate(request.ticket);
  if (!caller) return Fail(401, wb::errors::kNotAuthenticated, "sign in first");
  if (path == endpoints::kGetRealtimeToken) return accountCalls_.RealtimeToken(*caller, request.body);
  // A seat account is there to join rooms and nothing else.
  if (caller->kind != store::AccountKind::Player) {
    return Fail(403, wb::errors::kNotAllowed, "this account may only ask for realtime tokens");
  }
  return RouteSignedIn(*caller, request);
}

// Expects a caller of kind Player; Route has turned the others away, and nothing here checks it
// again.
BackendReply Backend::RouteSignedIn(const Caller& caller, const BackendRequest& request) {
  const std::string_view path = request.path;
  const std::string_view body = request.body;
  if (path == endpoints::kUpdateDisplayName) return accountCalls_.UpdateDisplayName(caller, body);
  if (path == endpoints::kUpdateAvatarUrl) return accountCalls_.UpdateAvatarUrl(caller, body);
  if (path == endpoints::kUpdateUserData) return accountCalls_.UpdateUserData(caller, body);
  if (path == endpoints::kGetReadOnlyData) return accountCalls_.ReadOnlyData(caller, body);
  if (path == endpoints::kGetPlayerProfile) return accountCalls_.PlayerProfile(caller, body);
  if (path == endpoints::kGetInventory) return shopCalls_.Inventory(caller, body);
  if (path == endpoints::kGetCatalogItems) return shopCalls_.Catalog(caller, body);
  if (path == endpoints::kPurchaseItem) return shopCalls_.Purchase(caller, body);
  if (path == endpoints::kGetFriendsList) return friendCalls_.List(caller, body);
  if (path == endpoints::kAddFriend) return friendCalls_.Add(caller, body);
  return Fail(404, wb::errors::kNotFound, "no such call");
}

}  // namespace server::backend
