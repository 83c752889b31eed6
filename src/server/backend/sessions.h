#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/backend/backend_context.h"

namespace server::backend {

// Session tickets and realtime tokens: random values that expire, kept only as digests. A realtime
// token is good for the one application and the one account it was issued for.
class Sessions {
 public:
  explicit Sessions(BackendContext& context) : context_(context) {}

  // Call inside the transaction that signs in.
  std::string IssueTicket(std::string_view accountId);
  // None for a missing, unknown or expired ticket, or one whose account is gone.
  std::optional<Caller> Authenticate(std::string_view ticket);
  std::string IssueRealtimeToken(std::string_view accountId, std::string_view applicationId);
  bool VerifyRealtimeToken(std::string_view applicationId, std::string_view userId, std::string_view token);
  void RemoveExpired();

 private:
  BackendContext& context_;
};

}  // namespace server::backend
