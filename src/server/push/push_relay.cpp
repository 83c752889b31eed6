/*
 * Answers push requests by running each one under the relay's mutex and inside one database
 * transaction. Handle opens both, Route picks the operation from path and method, and the
 * operation checks its JSON body before it answers. A caller is known by its token, of which the
 * store is given just the hash: posting looks the device up by that hash, while reading or
 * changing a player needs the id and the matching token together. Posting queues a finished JSON
 * text for each recipient, and Collect later hands the due ones to the device.
 */
#include "server/push/push_relay.h"

#include <openssl/crypto.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "server/store/secret_hash.h"
#include "server/store/store_error.h"
#include "wire/push/endpoints.h"
#include "wire/push/universal_time.h"

namespace server::push {
namespace {

namespace endpoints = wire::push::endpoints;
using nlohmann::json;

// An id is this many random bytes written as hex, so 16 bytes give 32 characters.
constexpr std::size_t kIdBytes = 16;
constexpr std::size_t kMaxTokenBytes = 256;
constexpr std::size_t kMaxTags = 64;

PushReply Answer(const json& body) { return {200, body.dump()}; }
PushReply Refuse(int status, std::string_view error) { return {status, json{{"errors", {error}}}.dump()}; }

std::string Hex(const std::string& bytes) {
  static constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (const char byte : bytes) {
    // Without the cast a negative char would shift to a negative value and index outside the
    // digits. Byte 0xAF gives 10 and 15, so "af".
    const auto value = static_cast<unsigned char>(byte);
    text += kDigits[value >> 4U];
    text += kDigits[value & 0xFU];
  }
  return text;
}

bool IsText(const json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() && !found->get_ref<const std::string&>().empty();
}

// Locale code to text, English among them.
bool IsLocalizedText(const json& object, const char* name) {
  // One entry that is not text, or has an empty locale code, fails the whole object. An empty
  // English text passes.
  const auto found = object.find(name);
  if (found == object.end() || !found->is_object() || !found->contains("en")) return false;
  for (const auto& [code, text] : found->items()) {
    if (code.empty() || !text.is_string()) return false;
  }
  return true;
}

// The kind is a pointer to one of json's type tests. A missing field passes, but an explicit null
// does not, because null is neither an object, a string nor a boolean.
bool IsOptional(const json& object, const char* name, bool (json::*kind)() const noexcept) {
  const auto found = object.find(name);
  return found == object.end() || ((*found).*kind)();
}

bool SameSecret(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp takes the same time wherever the first difference lies, so timing does not tell
  // how much of a guess matched. It reads one length from both sides, so the sizes must be
  // compared first.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

// The database must not be null, as devices_ is built from a reference to it. That also requires
// database_ to stay declared before devices_ in the class, since members are initialised in that
// order.
PushRelay::PushRelay(std::unique_ptr<store::Database> database, std::function<std::int64_t()> nowMilliseconds,
                     std::function<std::string(std::size_t)> randomBytes)
    : database_(std::move(database)),
      devices_(*database_),
      now_(std::move(nowMilliseconds)),
      randomBytes_(std::move(randomBytes)) {}

PushReply PushRelay::Handle(const PushRequest& request) {
  const std::lock_guard lock(mutex_);
  try {
    // The lock is held until the transaction has ended, so requests never interleave on the
    // connection. A store failure becomes a 503 instead of reaching the caller.
    return database_->Transaction([&] { return Route(request); });
  } catch (const store::StoreError& error) {
    std::fprintf(stderr, "tumbleyard-server: the push relay's store failed: %s\n", error.what());
    return Refuse(503, "the relay cannot answer now");
  }
}

PushReply PushRelay::Route(const PushRequest& request) {
  const std::string_view path = request.path;
  if (path == endpoints::kPlayers) {
    return request.method == "POST" ? Register(request.body) : Refuse(405, "only POST is answered");
  }
  if (path == endpoints::kNotifications) {
    if (request.method != "POST") return Refuse(405, "only POST is answered");
    // This path names no player, so the token alone identifies the sender, whose app then limits
    // the recipients.
    const auto sender = DeviceOfToken(request.token);
    return sender ? Post(*sender, request.body) : Refuse(401, "register this device first");
  }
  const std::string prefix = std::string(endpoints::kPlayers) + "/";
  if (!path.starts_with(prefix)) return Refuse(404, "no such endpoint");
  std::string_view id = path.substr(prefix.size());
  const bool inbox = id.ends_with(endpoints::kInbox);
  // The suffix has to go before the lookup, or it would count as part of the player id.
  if (inbox) id.remove_suffix(endpoints::kInbox.size());
  // Runs before the method is looked at, so a caller without the right token gets 401 whatever the
  // method. An unknown id and a wrong token share one answer, which does not reveal whether the id
  // exists.
  const auto device = Authenticated(id, request.token);
  if (!device) return Refuse(401, "unknown player or wrong token");
  if (inbox) return request.method == "GET" ? Collect(*device) : Refuse(405, "only GET is answered");
  return request.method == "PUT" ? Update(*device, request.body) : Refuse(405, "only PUT is answered");
}

PushReply PushRelay::Register(std::string_view body) {
  // With exceptions turned off, malformed JSON parses to a discarded value, which is not an object
  // and so is refused by the same check.
  const json request = json::parse(body, nullptr, false);
  if (!request.is_object() || !IsText(request, "app_id") || !IsText(request, "identifier")) {
    return Refuse(400, "app_id and identifier are required as text");
  }
  const auto& token = request["identifier"].get_ref<const std::string&>();
  if (token.size() > kMaxTokenBytes) return Refuse(400, "the identifier is too long");
  const auto& appId = request["app_id"].get_ref<const std::string&>();
  // Registering again with the same token and app returns the existing id and adds no device, so a
  // client can safely repeat the call.
  if (const auto known = DeviceOfToken(token)) {
    if (known->appId != appId) return Refuse(409, "the identifier belongs to another app");
    return Answer({{"success", true}, {"id", known->id}});
  }
  const std::string id = Hex(randomBytes_(kIdBytes));
  devices_.Add({id, appId, store::SecretHash(token), true});
  return Answer({{"success", true}, {"id", id}});
}

PushReply PushRelay::Update(const Device& device, std::string_view body) {
  const json request = json::parse(body, nullptr, false);
  if (!request.is_object() || !IsOptional(request, "tags", &json::is_object) ||
      !IsOptional(request, "subscribed", &json::is_boolean)) {
    return Refuse(400, "tags must be an object and subscribed a boolean");
  }
  if (const auto tags = request.find("tags"); tags != request.end()) {
    for (const auto& [name, value] : tags->items()) {
      if (!value.is_string()) return Refuse(400, "a tag's value must be text");
      // The limit applies to new names alone: a device with 64 tags can still change the value of
      // one it has, but a 65th name is refused.
      if (devices_.TagCount(device.id) >= static_cast<std::int64_t>(kMaxTags) && !devices_.HasTag(device.id, name)) {
        return Refuse(400, "too many tags");
      }
      devices_.SetTag(device.id, name, value.get_ref<const std::string&>());
    }
  }
  if (const auto subscribed = request.find("subscribed"); subscribed != request.end()) {
    devices_.SetSubscribed(device.id, subscribed->get<bool>());
  }
  return Answer({{"success", true}});
}

PushReply PushRelay::Collect(const Device& device) {
  json due = json::array();
  for (const std::string& text : devices_.TakeDue(device.id, now_())) {
    json notification = json::parse(text, nullptr, false);
    // A stored text that no longer parses is left out, so one bad entry does not cost the device
    // the others.
    if (!notification.is_discarded()) due.push_back(std::move(notification));
  }
  return Answer({{"notifications", std::move(due)}});
}

PushReply PushRelay::Post(const Device& sender, std::string_view body) {
  const json post = json::parse(body, nullptr, false);
  if (!post.is_object() || !IsLocalizedText(post, "headings") || !IsLocalizedText(post, "contents")) {
    return Refuse(400, "headings and contents need an English text");
  }
  const auto ids = post.find("include_player_ids");
  if (ids == post.end() || !ids->is_array() || ids->empty() || ids->size() > endpoints::kMaxRecipients) {
    return Refuse(400, "include_player_ids must list the recipients");
  }
  if (!IsOptional(post, "data", &json::is_object) || !IsOptional(post, "large_icon", &json::is_string) ||
      !IsOptional(post, "android_group", &json::is_string) || !IsOptional(post, "send_after", &json::is_string)) {
    return Refuse(400, "data must be an object, and large_icon, android_group and send_after text");
  }
  // Zero stays when send_after is absent and makes the push due at once.
  std::int64_t dueMilliseconds = 0;
  if (const auto after = post.find("send_after"); after != post.end()) {
    const auto parsed = wire::push::ParseUniversalTime(after->get_ref<const std::string&>());
    if (!parsed) return Refuse(400, "send_after is not a universal date and time");
    // The store compares against a clock in milliseconds, so parsed seconds are scaled: 90 becomes
    // 90000.
    dueMilliseconds = *parsed * 1000;
  }
  json notification = {
      {"id", Hex(randomBytes_(kIdBytes))}, {"headings", post["headings"]}, {"contents", post["contents"]}};
  for (const char* optional : {"data", "large_icon", "android_group"}) {
    if (post.contains(optional)) notification[optional] = post[optional];
  }
  // Serialised once, so all recipients get the same text and the same notification id.
  const std::string stored = notification.dump();
  json invalid = json::array();
  int recipients = 0;
  for (const auto& id : *ids) {
    const auto device = id.is_string() ? devices_.WithId(id.get_ref<const std::string&>()) : std::nullopt;
    // An id of another app is reported just like an unknown one, so a sender cannot reach or
    // detect devices outside its own app.
    if (!device || device->appId != sender.appId) {
      invalid.push_back(id);
      continue;
    }
    // Neither counted nor reported as invalid. With one subscribed, one unsubscribed and one
    // unknown id, the answer has 1 recipient and 1 invalid id.
    if (!device->subscribed) continue;
    devices_.Enqueue(device->id, dueMilliseconds, stored, endpoints::kMaxWaiting);
    ++recipients;
  }
  if (recipients == 0) return Refuse(400, "All included players are not subscribed");
  json answer = {{"id", notification["id"]}, {"recipients", recipients}};
  if (!invalid.empty()) answer["errors"] = {{"invalid_player_ids", invalid}};
  return Answer(answer);
}

std::optional<PushRelay::Device> PushRelay::Authenticated(std::string_view id, std::string_view token) {
  // An empty token means that none was sent, so it must not be hashed and matched.
  if (token.empty()) return std::nullopt;
  auto device = devices_.WithId(id);
  if (!device || !SameSecret(device->tokenHash, store::SecretHash(token))) return std::nullopt;
  return device;
}

std::optional<PushRelay::Device> PushRelay::DeviceOfToken(std::string_view token) {
  if (token.empty()) return std::nullopt;
  return devices_.WithTokenHash(store::SecretHash(token));
}

}  // namespace server::push
