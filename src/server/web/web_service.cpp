/*
 * Answers the two web endpoints, spin and bonus, inside the backend's Serve. Handle refuses a
 * wrong path, method or size before entering the backend, then Route reads the body, checks the
 * game and the session ticket, and hands the caller to Spin or Bonus. The reel is built once in
 * the constructor from the rules and the catalogue, and spins draw from that copy.
 */
#include "server/web/web_service.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "server/web/prize_grant.h"
#include "server/web/social_login.h"
#include "server/web/web_request.h"
#include "wire/backend/endpoints.h"
#include "wire/backend/player_keys.h"

namespace server::web {
namespace {

// Rolls back the gems taken for a prize that cannot be given.
struct PrizeRefused {};

// The type of "amount" follows the kind: a number for coins and for bad luck, the item's id as
// text for an item.
nlohmann::json RewardOf(const Prize& prize) {
  switch (prize.kind) {
    case PrizeKind::Coins:
      return {{"type", "coins"}, {"amount", prize.coins}};
    case PrizeKind::Item:
      // The game shows every catalogue prize under this type and finds its cell by the id.
      return {{"type", "xp-booster"}, {"amount", prize.itemId}};
    case PrizeKind::BadLuck:
      break;
  }
  return {{"type", "none"}, {"amount", 0}};
}

}  // namespace

WebService::WebService(backend::Backend& backend, WebRules rules) : backend_(backend), rules_(rules) {
  backend_.Serve([this](backend::BackendContext& context) { reel_ = ReelOf(rules_.spin, context.catalogue); });
}

WebReply WebService::Handle(std::string_view method, std::string_view path, std::string_view body) {
  // The path is tested first, so a GET on an unknown path gets 404 and not 405.
  if (path != kSpinPath && path != kBonusPath) return Refuse(404, "no such endpoint");
  if (method != "POST") return Refuse(405, "only POST is answered");
  if (body.size() > wire::backend::endpoints::kMaxRequestBytes) return Refuse(413, "the request is too long");
  WebReply reply;
  backend_.Serve([&](backend::BackendContext& context) {
    // The catch sits inside the callback, so a std::exception becomes a reply before it can leave
    // Serve. PrizeRefused does not derive from std::exception, which is why Spin must catch it
    // itself.
    try {
      reply = Route(context, path, body);
    } catch (const std::exception&) {
      // The reason stays here: it may name files or SQL.
      reply = Refuse(500, "the service could not answer");
    }
  });
  return reply;
}

WebReply WebService::Route(backend::BackendContext& context, std::string_view path, std::string_view body) {
  const auto request = ParseWebRequest(body);
  if (!request) return Refuse(400, "game_id and session_ticket are required as text");
  if (request->gameId != wire::backend::endpoints::kTitleId) return Refuse(404, "no such game");
  const auto caller = backend::Sessions(context).Authenticate(request->sessionTicket);
  if (!caller) return Refuse(401, "sign in first");
  if (caller->kind != store::AccountKind::Player) return Refuse(403, "only players may call");
  return path == kSpinPath ? Spin(context, *caller) : Bonus(context, *caller);
}

WebReply WebService::Spin(backend::BackendContext& context, const backend::Caller& caller) {
  // The reference points into reel_, which must therefore stay unchanged until the reply is built.
  const Prize& prize = DrawPrize(reel_, context.settings.randomBytes);
  try {
    return context.database.Transaction([&]() -> WebReply {
      const auto paid = context.wallet.Apply(caller.accountId, wire::backend::kGems, -rules_.spin.price, "lucky spin",
                                             std::nullopt, context.Now());
      // Returning is enough here because no gems were taken. Once the price is paid, a refusal has
      // to throw instead, or the transaction would end normally and keep the charge.
      if (paid != store::BalanceChange::Applied) return Refuse(409, "not enough gems");
      if (!GrantPrize(context, caller.accountId, prize)) throw PrizeRefused{};
      return {200, nlohmann::json{{"reward", RewardOf(prize)}}.dump()};
    });
  } catch (const PrizeRefused&) {
    return Refuse(409, "the prize would pass a balance's limit");
  }
}

WebReply WebService::Bonus(backend::BackendContext& context, const backend::Caller& caller) {
  std::int64_t paid = 0;
  // A bonus of zero turns the payment off without a look at the database.
  if (rules_.socialBonus > 0 && HasSocialLogin(context.database, caller.accountId)) {
    context.database.Transaction([&] {
      // One ledger entry per account by its source, so a second sign-in finds it and pays nothing.
      const auto change =
          context.wallet.Apply(caller.accountId, wire::backend::kCoins, rules_.socialBonus, "social sign-in bonus",
                               "bonus:social:" + caller.accountId, context.Now());
      if (change == store::BalanceChange::Applied) paid = rules_.socialBonus;
    });
  }
  // The reply is 200 whether or not anything was paid. With a bonus of 500, the call that pays
  // reports 500 and a repeat reports 0.
  return {200, nlohmann::json{{"bonus", {{"fb", paid}}}}.dump()};
}

}  // namespace server::web
