/*
 * Declares the friend calls, which expect an authenticated caller and borrow the shared context,
 * so the context must outlive them.
 */
#pragma once

#include "server/backend/backend_call.h"
#include "server/backend/backend_context.h"

namespace server::backend {

class FriendCalls {
 public:
  explicit FriendCalls(BackendContext& context) : context_(context) {}

  BackendReply List(const Caller& caller, std::string_view body);
  BackendReply Add(const Caller& caller, std::string_view body);

 private:
  BackendContext& context_;
};

}  // namespace server::backend
