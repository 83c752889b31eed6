/*
 * Issues session tickets and realtime tokens and checks them later. The clear value is returned
 * once to whoever asked for it, while the store gets its hash; a check hashes the presented value
 * and looks that up. The credential kind is part of the lookup, so a session ticket does not pass
 * as a realtime token. RemoveExpired only clears old rows, as the checks compare the expiry
 * themselves.
 */
#include "server/backend/sessions.h"

#include "server/store/secret_hash.h"

namespace server::backend {

using store::CredentialKind;

std::string Sessions::IssueTicket(std::string_view accountId) {
  std::string ticket = context_.NewSecret();
  context_.credentials.Add(store::SecretHash(ticket), CredentialKind::SessionTicket, accountId, "",
                           context_.Now() + context_.settings.ticketLifetimeMs);
  return ticket;
}

std::optional<Caller> Sessions::Authenticate(std::string_view ticket) {
  // The length is tested before hashing, so an overlong ticket costs neither a hash nor a query.
  if (ticket.empty() || ticket.size() > wire::backend::limits::kTicket.maxBytes) return std::nullopt;
  const auto row = context_.credentials.Find(store::SecretHash(ticket), CredentialKind::SessionTicket);
  // A ticket issued at 1,000,000 ms with the default lifetime of 86,400,000 ms works up to
  // 87,399,999 and is refused from 87,400,000 on.
  if (!row || row->expiresAt <= context_.Now()) return std::nullopt;
  // The account is read on each call, so the kind that Route decides by comes from the account and
  // not from the ticket.
  const auto account = context_.accounts.Find(row->accountId);
  if (!account) return std::nullopt;
  return Caller{account->id, account->kind};
}

std::string Sessions::IssueRealtimeToken(std::string_view accountId, std::string_view applicationId) {
  std::string token = context_.NewSecret();
  // Opens its own transaction, unlike IssueTicket, which relies on that of the sign-in.
  context_.database.Transaction([&] {
    context_.credentials.Add(store::SecretHash(token), CredentialKind::RealtimeToken, accountId, applicationId,
                             context_.Now() + context_.settings.realtimeTokenLifetimeMs);
  });
  return token;
}

bool Sessions::VerifyRealtimeToken(std::string_view applicationId, std::string_view userId, std::string_view token) {
  if (token.empty() || token.size() > wire::backend::limits::kTicket.maxBytes) return false;
  const auto row = context_.credentials.Find(store::SecretHash(token), CredentialKind::RealtimeToken);
  return row && row->expiresAt > context_.Now() && row->accountId == userId && row->audience == applicationId;
}

void Sessions::RemoveExpired() {
  context_.database.Transaction([&] { context_.credentials.RemoveExpired(context_.Now()); });
}

}  // namespace server::backend
