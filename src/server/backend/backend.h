#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

#include "server/backend/account_calls.h"
#include "server/backend/backend_call.h"
#include "server/backend/backend_context.h"
#include "server/backend/friend_calls.h"
#include "server/backend/sessions.h"
#include "server/backend/shop_calls.h"
#include "server/backend/sign_in.h"

namespace server::backend {

// The accounts service as plain calls: a request in, a reply out, any thread, one at a time.
class Backend {
 public:
  Backend(store::Database& database, Catalogue catalogue, BackendSettings settings);

  BackendReply Handle(const BackendRequest& request);
  // For the realtime rooms: is this token one issued to this account for this application, unexpired?
  bool VerifyRealtimeToken(std::string_view applicationId, std::string_view userId, std::string_view token);
  // For the server's own bookkeeping (the match economy): runs the work as the one caller of the moment.
  void Serve(const std::function<void(BackendContext&)>& work);
  // Social sign-ins are checked with the social network from here on. The check runs while the
  // backend serves the sign-in, so it must not call back into the backend.
  void VerifySocialTokensWith(std::function<bool(std::string_view socialId, std::string_view accessToken)> check);

 private:
  BackendReply Route(const BackendRequest& request);
  BackendReply RouteSignedIn(const Caller& caller, const BackendRequest& request);

  std::mutex mutex_;
  BackendContext context_;
  Sessions sessions_{context_};
  SignIn signIn_{context_, sessions_};
  AccountCalls accountCalls_{context_, sessions_};
  ShopCalls shopCalls_{context_};
  FriendCalls friendCalls_{context_};
  std::int64_t lastSweep_ = 0;
};

}  // namespace server::backend
