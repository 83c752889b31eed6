/*
 * Answers the friend list and the adding of a friend. List joins the stored friendships with
 * social sign-in accounts when asked to, and cuts the result to the wire limit. Add holds both
 * players to that same limit before it stores the friendship.
 */
#include "server/backend/friend_calls.h"

#include <algorithm>

#include "server/backend/text_checks.h"
#include "wire/backend/replies.h"
#include "wire/backend/requests.h"

namespace server::backend {

namespace wb = wire::backend;

BackendReply FriendCalls::List(const Caller& caller, std::string_view body) {
  BackendReply refusal;
  const auto request = DecodeRequest<wb::FriendsListRequest>(body, refusal);
  if (!request) return refusal;
  std::vector<std::string> ids = context_.friends.Friends(caller.accountId);
  // On the social network everybody is everybody's friend, so every other player who signs in that
  // way is one of the caller's, when the caller does too.
  if (request->includeSocialFriends && context_.accounts.HasLogin(caller.accountId, store::LoginMethod::Social)) {
    for (auto& id : context_.accounts.AccountsWithLogin(store::LoginMethod::Social)) {
      // Leaves out the caller and anyone already listed: stored friends A and B with social
      // accounts B, C and the caller give A, B, C.
      if (id != caller.accountId && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
    }
  }
  const auto limit = static_cast<std::size_t>(wb::limits::kFriends.maxItems);
  // Stored friends come first, so the cut takes social ones before them. With a limit of 4, two
  // stored friends and five further social accounts leave the two stored and two social.
  if (ids.size() > limit) ids.resize(limit);
  wb::FriendsListResult result;
  for (auto& id : ids) result.friends.push_back({std::move(id)});
  return Succeed(result);
}

BackendReply FriendCalls::Add(const Caller& caller, std::string_view body) {
  BackendReply refusal;
  const auto request = DecodeRequest<wb::AddFriendRequest>(body, refusal);
  if (!request) return refusal;
  if (request->friendPlayerId == caller.accountId) return InvalidRequest("a player cannot befriend themselves");
  const auto other = context_.accounts.Find(request->friendPlayerId);
  // A seat account is answered like a missing one, so seats cannot be befriended.
  if (!other || other->kind != store::AccountKind::Player) return Fail(404, wb::errors::kNotFound, "no such player");
  return context_.database.Transaction([&]() -> BackendReply {
    const auto limit = static_cast<std::int64_t>(wb::limits::kFriends.maxItems);
    // Both lists need room. Counting in the same transaction as the insert keeps the counts true
    // until the friendship is stored. A list one short of the limit still takes a friend; a list
    // at the limit does not.
    if (context_.friends.Count(caller.accountId) >= limit || context_.friends.Count(other->id) >= limit) {
      throw CallRefused{Fail(409, wb::errors::kLimitReached, "the friend list is full")};
    }
    return Succeed(wb::AddFriendResult{context_.friends.Add(caller.accountId, other->id, context_.Now())});
  });
}

}  // namespace server::backend
