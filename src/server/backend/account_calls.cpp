#include "server/backend/account_calls.h"

#include <algorithm>
#include <set>

#include "server/backend/combined_info.h"
#include "server/backend/text_checks.h"
#include "wire/backend/requests.h"

namespace server::backend {

namespace wb = wire::backend;

BackendReply AccountCalls::RealtimeToken(const Caller& caller, std::string_view body) {
  BackendReply refusal;
  const auto request = DecodeRequest<wb::PhotonTokenRequest>(body, refusal);
  if (!request) return refusal;
  if (!IsPlainText(request->photonApplicationId)) return InvalidRequest("PhotonApplicationId is not plain text");
  return Succeed(wb::PhotonTokenResult{sessions_.IssueRealtimeToken(caller.accountId, request->photonApplicationId)});
}

BackendReply AccountCalls::UpdateDisplayName(const Caller& caller, std::string_view body) {
  BackendReply refusal;
  const auto request = DecodeRequest<wb::DisplayNameRequest>(body, refusal);
  if (!request) return refusal;
  if (!IsPlainText(request->displayName)) return InvalidRequest("DisplayName is not plain text");
  context_.database.Transaction([&] { context_.accounts.SetDisplayName(caller.accountId, request->displayName); });
  return Succeed(wb::DisplayNameRequest{request->displayName});
}

BackendReply AccountCalls::UpdateAvatarUrl(const Caller& caller, std::string_view body) {
  BackendReply refusal;
  const auto request = DecodeRequest<wb::AvatarUrlRequest>(body, refusal);
  if (!request) return refusal;
  if (!IsWebAddress(request->imageUrl)) return InvalidRequest("ImageUrl is not an http or https address");
  context_.database.Transaction([&] { context_.accounts.SetAvatarUrl(caller.accountId, request->imageUrl); });
  return Succeed(wb::EmptyResult{});
}

BackendReply AccountCalls::UpdateUserData(const Caller& caller, std::string_view body) {
  BackendReply refusal;
  const auto request = DecodeRequest<wb::UpdateUserDataRequest>(body, refusal);
  if (!request) return refusal;
  const bool isPublic = request->permission == wb::kPermissionPublic;
  if (!isPublic && request->permission != wb::kPermissionPrivate) return InvalidRequest("Permission is unknown");
  if (request->data.empty() && request->keysToRemove.empty()) return InvalidRequest("nothing to change");
  return context_.database.Transaction([&]() -> BackendReply {
    for (const auto& [key, value] : request->data) context_.data.SetUserData(caller.accountId, key, value, isPublic);
    for (const auto& key : request->keysToRemove) context_.data.RemoveUserData(caller.accountId, key);
    if (context_.data.UserDataCount(caller.accountId) > static_cast<std::int64_t>(wb::limits::kMaxDataKeysPerPlayer)) {
      throw CallRefused{Fail(409, wb::errors::kLimitReached, "too many data keys")};
    }
    return Succeed(wb::EmptyResult{});
  });
}

BackendReply AccountCalls::ReadOnlyData(const Caller& caller, std::string_view body) {
  BackendReply refusal;
  const auto request = DecodeRequest<wb::ReadOnlyDataRequest>(body, refusal);
  if (!request) return refusal;
  const std::set<std::string> wanted(request->keys.begin(), request->keys.end());
  wb::ReadOnlyDataResult result;
  for (auto& [key, value] : context_.data.ReadOnlyData(caller.accountId)) {
    if (wanted.empty() || wanted.contains(key)) {
      result.data[key] = {std::move(value), std::string(wb::kPermissionPrivate)};
    }
  }
  return Succeed(result);
}

BackendReply AccountCalls::PlayerProfile(const Caller& caller, std::string_view body) {
  BackendReply refusal;
  const auto request = DecodeRequest<wb::PlayerProfileRequest>(body, refusal);
  if (!request) return refusal;
  const auto account = context_.accounts.Find(request->playerId);
  if (!account || account->kind != store::AccountKind::Player) {
    return Fail(404, wb::errors::kNotFound, "no such player");
  }
  return Succeed(ProfileOf(context_, *account, account->id == caller.accountId));
}

}  // namespace server::backend
