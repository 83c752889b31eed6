#pragma once

#include "server/backend/backend_call.h"
#include "server/backend/backend_context.h"
#include "server/backend/sessions.h"

namespace server::backend {

// The four ways in. Players come by device, social or games identity; the seats that devices host
// come by custom id, into accounts of their own kind that no player sign-in ever reaches.
class SignIn {
 public:
  SignIn(BackendContext& context, Sessions& sessions) : context_(context), sessions_(sessions) {}

  BackendReply WithCustomId(std::string_view body);
  BackendReply WithDevice(std::string_view body);
  BackendReply WithSocial(std::string_view body);
  BackendReply WithGamesAccount(std::string_view body);

 private:
  struct Identity {
    store::LoginMethod method;
    std::string_view titleId;
    std::string_view identity;
    std::string_view secret;  // empty where the identity is all there is
    bool createAccount;
  };
  BackendReply Enter(const Identity& identity);
  void GrantStartingBalances(std::string_view accountId);

  BackendContext& context_;
  Sessions& sessions_;
};

}  // namespace server::backend
