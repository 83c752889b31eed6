/*
 * Brings four ways of signing in down to one flow. Each entry method decodes its own request and
 * fills an identity; Enter then finds or creates the account, issues the ticket and builds the
 * reply, all in one transaction. Identities and secrets are hashed before they reach the account
 * store. The method also fixes the kind of account: custom ids belong to seats, the others to
 * players.
 */
#include "server/backend/sign_in.h"

#include "server/backend/combined_info.h"
#include "server/store/secret_hash.h"
#include "wire/backend/endpoints.h"
#include "wire/backend/player_keys.h"
#include "wire/backend/requests.h"

namespace server::backend {

using store::AccountKind;
using store::LoginMethod;
namespace wb = wire::backend;

BackendReply SignIn::WithCustomId(std::string_view body) {
  BackendReply refusal;
  const auto request = DecodeRequest<wb::CustomLoginRequest>(body, refusal);
  if (!request) return refusal;
  return Enter({LoginMethod::Custom, request->titleId, request->customId, "", request->createAccount});
}

BackendReply SignIn::WithDevice(std::string_view body) {
  BackendReply refusal;
  const auto request = DecodeRequest<wb::DeviceLoginRequest>(body, refusal);
  if (!request) return refusal;
  return Enter({LoginMethod::Device, request->titleId, request->deviceId, "", request->createAccount});
}

BackendReply SignIn::WithSocial(std::string_view body) {
  BackendReply refusal;
  const auto request = DecodeRequest<wb::SocialLoginRequest>(body, refusal);
  if (!request) return refusal;
  const auto& valid = context_.settings.socialTokenValid;
  // Runs before Enter, so a token the check rejects opens no transaction and creates no account.
  // With no check set, the sign-in goes straight on to the comparison in Enter.
  if (valid && !valid(request->socialId, request->accessToken)) {
    return Fail(403, wb::errors::kNotAllowed, "the sign-in was refused");
  }
  return Enter(
      {LoginMethod::Social, request->titleId, request->socialId, request->accessToken, request->createAccount});
}

BackendReply SignIn::WithGamesAccount(std::string_view body) {
  BackendReply refusal;
  const auto request = DecodeRequest<wb::GamesLoginRequest>(body, refusal);
  if (!request) return refusal;
  return Enter(
      {LoginMethod::Games, request->titleId, request->gamesUserId, request->serverAuthCode, request->createAccount});
}

BackendReply SignIn::Enter(const Identity& identity) {
  if (identity.titleId != wb::endpoints::kTitleId) return Fail(404, wb::errors::kNotFound, "no such title");
  const AccountKind kind = identity.method == LoginMethod::Custom ? AccountKind::Seat : AccountKind::Player;
  const std::string identityHash = store::SecretHash(identity.identity);
  const std::string secretHash = identity.secret.empty() ? "" : store::SecretHash(identity.secret);
  // Account, login, starting balances and ticket belong together. An exception on the way must not
  // leave an account that has no login or no coins.
  return context_.database.Transaction([&]() -> BackendReply {
    const auto login = context_.accounts.FindLogin(identity.method, identityHash);
    // Compared before createAccount is considered, so a known identity with the wrong secret gets
    // 403 and never a second account. This refusal and the next come before any write, which is
    // why returning is enough.
    if (login && login->secretHash != secretHash) return Fail(403, wb::errors::kNotAllowed, "the sign-in was refused");
    if (!login && !identity.createAccount) return Fail(404, wb::errors::kNotFound, "no such account");
    wb::LoginResult result;
    result.newlyCreated = !login;
    // Settled before the writes, because the account, its login and its balances are all filed
    // under this id.
    result.playFabId = login ? login->accountId : context_.NewId();
    if (!login) {
      context_.accounts.Create(result.playFabId, kind, context_.Now());
      context_.accounts.AddLogin(identity.method, identityHash, secretHash, result.playFabId);
      // Seats start without balances; they may only ask for realtime tokens, so they could not
      // spend them.
      if (kind == AccountKind::Player) GrantStartingBalances(result.playFabId);
    }
    const auto account = context_.accounts.Find(result.playFabId);
    // Catches a login whose account is gone or is of another kind. An account created just above
    // has the right kind, so it does not end here with its rows half written.
    if (!account || account->kind != kind) return Fail(403, wb::errors::kNotAllowed, "the sign-in was refused");
    // Taken from the row read before the new time is stamped, so the reply tells of the previous
    // sign-in. It stays unset if there was none.
    if (account->lastLogin) result.lastLoginTime = *account->lastLogin / 1000;
    context_.accounts.SetLastLogin(account->id, context_.Now());
    // Issued after the last refusal, so a refused sign-in leaves no ticket behind.
    result.sessionTicket = sessions_.IssueTicket(account->id);
    // Built after the starting balances were granted, so a new player's first reply already shows
    // them. Seats get no such record.
    if (kind == AccountKind::Player) result.infoResultPayload = CombinedInfoOf(context_, *account);
    return Succeed(result);
  });
}

// Call it inside the transaction that creates the account, and for new accounts only.
void SignIn::GrantStartingBalances(std::string_view accountId) {
  const std::string source(accountId);
  // The text "new:CO:" plus the account id marks this grant; the gems use "new:GE:", so the two
  // grants of one account stay distinct, as do those of different accounts.
  context_.wallet.Apply(accountId, wb::kCoins, context_.settings.startingCoins, "new account", "new:CO:" + source,
                        context_.Now());
  context_.wallet.Apply(accountId, wb::kGems, context_.settings.startingGems, "new account", "new:GE:" + source,
                        context_.Now());
}

}  // namespace server::backend
