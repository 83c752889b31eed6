#include "platform/backend/backend_client.h"

namespace platform::backend {

namespace wb = wire::backend;
namespace endpoints = wire::backend::endpoints;

namespace {

constexpr std::size_t kMaxReplyBytes = std::size_t{1} << 20;

CallResult Interpret(const engine::HttpReply& reply, std::optional<wb::ReplyEnvelope>& envelope) {
  if (reply.outcome != engine::HttpOutcome::Finished) {
    return {CallStatus::Unreachable, 0, 0, {}, reply.error};
  }
  std::string reason;
  envelope = wb::DecodeEnvelope(reply.body, &reason);
  if (!envelope) return {CallStatus::Malformed, reply.status, 0, {}, reason};
  // Success needs both to say so: an HTTP 200 whose body says otherwise is a refusal, and the reverse.
  if (reply.status != 200 || envelope->code != 200) {
    return {CallStatus::Refused, reply.status, envelope->code, envelope->error, envelope->errorMessage};
  }
  return {CallStatus::Ok, reply.status, envelope->code, {}, {}};
}

}  // namespace

BackendClient::BackendClient(engine::HttpTransport& transport, BackendClientOptions options)
    : transport_(transport), options_(std::move(options)) {}

void BackendClient::Send(std::string_view path, std::string body, Interpreted done) {
  engine::HttpRequest request;
  request.method = "POST";
  request.url = options_.baseUrl + std::string(path);
  request.headers = {{"Content-Type", "application/json"}};
  if (!state_->ticket.empty()) request.headers.emplace_back(endpoints::kTicketHeader, state_->ticket);
  request.body = std::move(body);
  request.timeoutSeconds = options_.timeoutSeconds;
  request.maxReplyBytes = kMaxReplyBytes;
  transport_.Send(std::move(request), [done = std::move(done)](const engine::HttpReply& reply) {
    std::optional<wb::ReplyEnvelope> envelope;
    const CallResult result = Interpret(reply, envelope);
    done(result, result.Ok() ? &*envelope->data : nullptr);
  });
}

void BackendClient::Login(std::string_view path, std::string body, Callback<wb::LoginResult> done) {
  // A sign-in starts afresh: the old ticket is not sent, and the new one is kept once it arrives,
  // if the client still exists then.
  state_->ticket.clear();
  std::weak_ptr<State> state = state_;
  Send(path, std::move(body), [state, done = std::move(done)](const CallResult& result, const wb::JsonDocument* data) {
    wb::LoginResult login{};
    if (!result.Ok()) return done(result, login);
    std::string reason;
    auto decoded = wb::Decode<wb::LoginResult>(&data->Root(), &reason);
    if (!decoded) return done(CallResult{CallStatus::Malformed, result.httpStatus, result.code, {}, reason}, login);
    if (auto alive = state.lock()) alive->ticket = decoded->sessionTicket;
    done(result, *decoded);
  });
}

void BackendClient::LoginWithCustomId(std::string customId, Callback<wb::LoginResult> done) {
  Login(endpoints::kLoginWithCustomId, wb::Encode(wb::CustomLoginRequest{options_.titleId, std::move(customId), true}),
        std::move(done));
}

void BackendClient::LoginWithDevice(std::string deviceId, std::string deviceModel, std::string os,
                                    Callback<wb::LoginResult> done) {
  Login(endpoints::kLoginWithDevice,
        wb::Encode(
            wb::DeviceLoginRequest{options_.titleId, std::move(deviceId), std::move(deviceModel), std::move(os), true}),
        std::move(done));
}

void BackendClient::LoginWithSocial(std::string socialId, std::string accessToken, Callback<wb::LoginResult> done) {
  Login(endpoints::kLoginWithSocial,
        wb::Encode(wb::SocialLoginRequest{options_.titleId, std::move(socialId), std::move(accessToken), true}),
        std::move(done));
}

void BackendClient::LoginWithGamesAccount(std::string gamesUserId, std::string serverAuthCode,
                                          Callback<wb::LoginResult> done) {
  Login(endpoints::kLoginWithGamesAccount,
        wb::Encode(wb::GamesLoginRequest{options_.titleId, std::move(gamesUserId), std::move(serverAuthCode), true}),
        std::move(done));
}

}  // namespace platform::backend
