/*
 * Declares the calls that act for one signed-in account, from realtime tokens to profile reads.
 * Each takes a caller that Backend has already authenticated, plus the raw request body, and
 * answers with a finished reply. The context and the sessions are borrowed, so both must outlive
 * this object.
 */
#pragma once

#include "server/backend/backend_call.h"
#include "server/backend/backend_context.h"
#include "server/backend/sessions.h"

namespace server::backend {

// The signed-in player's own record, other players' profiles and realtime tokens.
class AccountCalls {
 public:
  AccountCalls(BackendContext& context, Sessions& sessions) : context_(context), sessions_(sessions) {}

  BackendReply RealtimeToken(const Caller& caller, std::string_view body);
  BackendReply UpdateDisplayName(const Caller& caller, std::string_view body);
  BackendReply UpdateAvatarUrl(const Caller& caller, std::string_view body);
  BackendReply UpdateUserData(const Caller& caller, std::string_view body);
  BackendReply ReadOnlyData(const Caller& caller, std::string_view body);
  BackendReply PlayerProfile(const Caller& caller, std::string_view body);

 private:
  BackendContext& context_;
  Sessions& sessions_;
};

}  // namespace server::backend
