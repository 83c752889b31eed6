/*
 * Registers this device with a push relay over HTTP, then polls the relay for notifications and
 * hands them to the game's handlers. Initialize obtains the token and sends the first
 * registration; from then on BeforeUpdate starts a registration while playerId_ is empty and a
 * collection otherwise, one at a time, no earlier than nextAttempt_. Requests go through Send,
 * which reduces each outcome to a status and a body, with status 0 for no finished reply. Replies
 * that arrive after the client is destroyed are dropped by means of the shared alive_ flag.
 */
#include "platform/push/push_client.h"

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "platform/crypto/hash.h"
#include "platform/crypto/random_bytes.h"
#include "platform/device/stored_secret.h"
#include "wire/push/endpoints.h"

namespace platform::push {
namespace {

namespace endpoints = wire::push::endpoints;
using nlohmann::json;

constexpr std::string_view kTokenFile = "push-token";
constexpr std::size_t kTokenBytes = 16;
constexpr double kTimeoutSeconds = 10;

std::string BaseUrl() { return "https://" + std::string(endpoints::kHost); }

// Gives an empty string when the texts are no object, or have no English entry that is a string.
std::string EnglishOf(const json& texts) {
  if (!texts.is_object()) return {};
  const auto english = texts.find("en");
  return english != texts.end() && english->is_string() ? english->get<std::string>() : std::string();
}

}  // namespace

PushClient::PushClient(engine::Runtime& runtime) : runtime_(runtime) {
  focus_ = runtime.focusChanged.Subscribe([this](bool focused) { focused_ = focused; });
}

// Pending replies hold their own reference to the alive_ flag, so they can still read it once this
// object is gone. The client was added as a system only if an app id was accepted, hence the
// check.
PushClient::~PushClient() {
  *alive_ = false;
  if (Initialized()) runtime_.RemoveSystem(*this);
}

void PushClient::Initialize(std::string appId, const std::string& /*senderId*/, NotificationHandlers handlers) {
  // Handlers are replaced on every call, even when the rest is skipped because the client is
  // already initialized or the app id is empty.
  handlers_ = std::move(handlers);
  if (Initialized() || appId.empty()) return;
  appId_ = std::move(appId);
  const auto& folder = runtime_.GetWorld().dataFolder;
  token_ = device::StoredSecret(folder, kTokenFile, kTokenBytes);
  // A device that cannot keep it has a token for this run only, and so pushes for this run only.
  if (token_.empty()) token_ = crypto::ToHex(crypto::RandomBytes(kTokenBytes), false);
  runtime_.AddSystem(*this);
  Register();
}

// Keeps one callback; a later call replaces it. After a failed registration it is called at once
// with empty ids.
void PushClient::IdsAvailable(std::function<void(const std::string&, const std::string&)> callback) {
  idsCallback_ = std::move(callback);
  if (registrationEnded_) ReportIds();
}

void PushClient::ReportIds() {
  if (!idsCallback_) return;
  // Runs a copy, because the callback may call IdsAvailable and so replace idsCallback_ while it
  // is running.
  auto callback = idsCallback_;
  callback(playerId_, playerId_.empty() ? std::string() : token_);
}

void PushClient::BeforeUpdate() {
  if (registering_ || collecting_ || runtime_.GetTime().realtimeSinceStartup < nextAttempt_) return;
  if (playerId_.empty()) {
    Register();
  } else {
    Collect();
  }
}

double PushClient::NextFrameDue() const { return registering_ || collecting_ ? engine::kNoFrameDue : nextAttempt_; }

void PushClient::Register() {
  // Set before Send, which calls back before it returns when there is no transport; set
  // afterwards, the flag would stay on and stop BeforeUpdate for good.
  registering_ = true;
  const json request = {{"app_id", appId_}, {"identifier", token_}};
  Send("POST", std::string(endpoints::kPlayers), request.dump(), [this](int status, const std::string& body) {
    registering_ = false;
    registrationEnded_ = true;
    // With exceptions off, text that is not JSON gives a discarded value. It is no object, so it
    // takes the failure path below like a missing id.
    const json answer = json::parse(body, nullptr, false);
    const auto id = answer.is_object() ? answer.find("id") : answer.end();
    if (status != 200 || id == answer.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) {
      // A failure at 12.0 seconds makes the next attempt due at 17.0.
      nextAttempt_ = runtime_.GetTime().realtimeSinceStartup + kRetrySeconds;
      if (playerId_.empty()) ReportIds();
      return;
    }
    playerId_ = id->get<std::string>();
    // Leaves no delay, so the first collection can start at the next BeforeUpdate.
    nextAttempt_ = 0;
    ReportIds();
  });
}

void PushClient::Collect() {
  collecting_ = true;
  const std::string path = std::string(endpoints::kPlayers) + "/" + playerId_ + std::string(endpoints::kInbox);
  const auto done = [this](int status, const std::string& body) {
    collecting_ = false;
    // Counted from the answer, not from the request: when the relay takes 0.3 seconds, collections
    // start about 1.3 seconds apart.
    nextAttempt_ = runtime_.GetTime().realtimeSinceStartup + kCollectSeconds;
    // A relay that no longer knows this device is registered with again; the new id is reported.
    if (status == 401) playerId_.clear();
    if (status != 200) return;
    // Only a 200 answer counts as the first collection, so after failed attempts the first success
    // still goes to the opened handler. Registering again does not reset this.
    const bool waitedForStart = !collectedOnce_;
    collectedOnce_ = true;
    Deliver(body, waitedForStart);
  };
  // Each collection closes its connection: a server that keeps a connection open for the next one
  // wakes every few milliseconds to look for it, which costs more than a handshake once a second.
  Send("GET", path, {}, done, false);
}

void PushClient::Deliver(const std::string& answer, bool waitedForStart) {
  const json reply = json::parse(answer, nullptr, false);
  const auto list = reply.is_object() ? reply.find("notifications") : reply.end();
  if (list == reply.end() || !list->is_array()) return;
  for (const auto& item : *list) {
    if (!item.is_object()) continue;
    Notification notification;
    // value() supplies null for a missing id, so the item is indexed only when the key is known to
    // exist; indexing a const object with an absent key is undefined.
    notification.notificationId = item.value("id", json()).is_string() ? item["id"].get<std::string>() : "";
    notification.title = EnglishOf(item.value("headings", json()));
    notification.body = EnglishOf(item.value("contents", json()));
    if (const auto data = item.find("data"); data != item.end() && data->is_object()) {
      notification.additionalDataJson = data->dump();
    }
    // Pushes that waited for the start count as out of focus, whatever the focus is now.
    notification.isAppInFocus = !waitedForStart && focused_;
    const auto& handler = waitedForStart ? handlers_.opened : handlers_.received;
    if (handler) handler(notification);
    if (!*alive_) return;
  }
}

void PushClient::PostNotification(const std::string& postJson, std::function<void(const std::string&)> success,
                                  std::function<void(const std::string&)> failure) {
  json post = json::parse(postJson, nullptr, false);
  // The token is empty until Initialize has accepted an app id. A player id is not needed here, so
  // a post can go out before registration ends.
  if (!post.is_object() || token_.empty()) {
    if (failure) failure(json{{"errors", {"the push service has not started"}}}.dump());
    return;
  }
  // Replaces any app_id the caller put in the post.
  post["app_id"] = appId_;
  Send("POST", std::string(endpoints::kNotifications), post.dump(),
       [success = std::move(success), failure = std::move(failure)](int status, const std::string& body) {
         const json answer = json::parse(body, nullptr, false);
         // When no reply came, the body does not parse as JSON, and the failure callback gets an
         // errors object instead of empty text.
         const std::string text = answer.is_discarded() ? json{{"errors", {"no answer"}}}.dump() : answer.dump();
         if (status == 200) {
           if (success) success(text);
         } else if (failure) {
           failure(text);
         }
       });
}

void PushClient::SendTag(const std::string& name, const std::string& value) { SendTags({{name, value}}); }

void PushClient::SendTags(const std::map<std::string, std::string>& tags) { Update(json{{"tags", tags}}.dump()); }

void PushClient::SetSubscription(bool subscribed) { Update(json{{"subscribed", subscribed}}.dump()); }

// Without a player id the change is dropped, not queued: a tag sent before registration succeeds
// has to be sent again.
void PushClient::Update(const std::string& bodyJson) {
  if (playerId_.empty()) return;
  Send("PUT", std::string(endpoints::kPlayers) + "/" + playerId_, bodyJson, [](int, const std::string&) {});
}

void PushClient::Send(std::string method, std::string path, std::string body,
                      std::function<void(int status, const std::string& body)> done, bool keepConnection) {
  const auto& http = runtime_.GetWorld().http;
  // Here done runs before Send returns, with status 0, so callers set their state first.
  if (!http) return done(0, {});
  engine::HttpRequest request;
  request.method = std::move(method);
  request.url = BaseUrl() + path;
  request.body = std::move(body);
  request.timeoutSeconds = kTimeoutSeconds;
  request.headers = {{"Content-Type", "application/json"}, {std::string(endpoints::kTokenHeader), token_}};
  if (!keepConnection) request.headers.emplace_back("Connection", "close");
  // The flag is captured by value and checked before done, since the callbacks of Register and
  // Collect use this client. After its destruction, PostNotification's callbacks are not called
  // either.
  http->Send(std::move(request), [alive = alive_, done = std::move(done)](const engine::HttpReply& reply) {
    if (!*alive) return;
    // A reply that timed out, was aborted or failed becomes status 0, which fails the callers'
    // checks for 200.
    done(reply.outcome == engine::HttpOutcome::Finished ? reply.status : 0, reply.body);
  });
}

}  // namespace platform::push
