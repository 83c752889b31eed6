#include "server/push/push_relay.h"

#include <openssl/crypto.h>

#include "wire/push/endpoints.h"
#include "wire/push/universal_time.h"

namespace server::push {
namespace {

namespace endpoints = wire::push::endpoints;
using nlohmann::json;

constexpr std::size_t kIdBytes = 16;
constexpr std::size_t kMaxTokenBytes = 256;
constexpr std::size_t kMaxTags = 64;

PushReply Answer(const json& body) { return {200, body.dump()}; }
PushReply Refuse(int status, std::string_view error) { return {status, json{{"errors", {error}}}.dump()}; }

std::string Hex(const std::string& bytes) {
  static constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (const char byte : bytes) {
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
  const auto found = object.find(name);
  if (found == object.end() || !found->is_object() || !found->contains("en")) return false;
  for (const auto& [code, text] : found->items()) {
    if (code.empty() || !text.is_string()) return false;
  }
  return true;
}

bool IsOptional(const json& object, const char* name, bool (json::*kind)() const noexcept) {
  const auto found = object.find(name);
  return found == object.end() || ((*found).*kind)();
}

bool SameSecret(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

PushRelay::PushRelay(std::function<std::int64_t()> nowMilliseconds, std::function<std::string(std::size_t)> randomBytes)
    : now_(std::move(nowMilliseconds)), randomBytes_(std::move(randomBytes)) {}

PushReply PushRelay::Handle(const PushRequest& request) {
  const std::lock_guard lock(mutex_);
  const std::string_view path = request.path;
  if (path == endpoints::kPlayers) {
    return request.method == "POST" ? Register(request.body) : Refuse(405, "only POST is answered");
  }
  if (path == endpoints::kNotifications) {
    if (request.method != "POST") return Refuse(405, "only POST is answered");
    const Device* sender = DeviceOfToken(request.token);
    return sender != nullptr ? Post(*sender, request.body) : Refuse(401, "register this device first");
  }
  const std::string prefix = std::string(endpoints::kPlayers) + "/";
  if (!path.starts_with(prefix)) return Refuse(404, "no such endpoint");
  std::string_view id = path.substr(prefix.size());
  const bool inbox = id.ends_with(endpoints::kInbox);
  if (inbox) id.remove_suffix(endpoints::kInbox.size());
  Device* device = Authenticated(id, request.token);
  if (device == nullptr) return Refuse(401, "unknown player or wrong token");
  if (inbox) return request.method == "GET" ? Collect(*device) : Refuse(405, "only GET is answered");
  return request.method == "PUT" ? Update(*device, request.body) : Refuse(405, "only PUT is answered");
}

PushReply PushRelay::Register(std::string_view body) {
  const json request = json::parse(body, nullptr, false);
  if (!request.is_object() || !IsText(request, "app_id") || !IsText(request, "identifier")) {
    return Refuse(400, "app_id and identifier are required as text");
  }
  const auto& token = request["identifier"].get_ref<const std::string&>();
  if (token.size() > kMaxTokenBytes) return Refuse(400, "the identifier is too long");
  const auto& appId = request["app_id"].get_ref<const std::string&>();
  for (const auto& [id, device] : devices_) {
    if (SameSecret(device.token, token)) {
      if (device.appId != appId) return Refuse(409, "the identifier belongs to another app");
      return Answer({{"success", true}, {"id", id}});
    }
  }
  const std::string id = Hex(randomBytes_(kIdBytes));
  devices_.emplace(id, Device{appId, token, true, {}, {}});
  return Answer({{"success", true}, {"id", id}});
}

PushReply PushRelay::Update(Device& device, std::string_view body) {
  const json request = json::parse(body, nullptr, false);
  if (!request.is_object() || !IsOptional(request, "tags", &json::is_object) ||
      !IsOptional(request, "subscribed", &json::is_boolean)) {
    return Refuse(400, "tags must be an object and subscribed a boolean");
  }
  if (const auto tags = request.find("tags"); tags != request.end()) {
    for (const auto& [name, value] : tags->items()) {
      if (!value.is_string()) return Refuse(400, "a tag's value must be text");
      if (device.tags.size() >= kMaxTags && !device.tags.contains(name)) return Refuse(400, "too many tags");
      device.tags[name] = value.get<std::string>();
    }
  }
  if (const auto subscribed = request.find("subscribed"); subscribed != request.end()) {
    device.subscribed = subscribed->get<bool>();
  }
  return Answer({{"success", true}});
}

PushReply PushRelay::Collect(Device& device) {
  const std::int64_t now = now_() / 1000;
  json due = json::array();
  std::deque<Waiting> later;
  for (auto& waiting : device.inbox) {
    if (waiting.dueSeconds <= now) {
      due.push_back(std::move(waiting.notification));
    } else {
      later.push_back(std::move(waiting));
    }
  }
  device.inbox = std::move(later);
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
  std::int64_t due = 0;
  if (const auto after = post.find("send_after"); after != post.end()) {
    const auto parsed = wire::push::ParseUniversalTime(after->get_ref<const std::string&>());
    if (!parsed) return Refuse(400, "send_after is not a universal date and time");
    due = *parsed;
  }
  json notification = {
      {"id", Hex(randomBytes_(kIdBytes))}, {"headings", post["headings"]}, {"contents", post["contents"]}};
  for (const char* optional : {"data", "large_icon", "android_group"}) {
    if (post.contains(optional)) notification[optional] = post[optional];
  }
  json invalid = json::array();
  int recipients = 0;
  for (const auto& id : *ids) {
    const auto found = id.is_string() ? devices_.find(id.get<std::string>()) : devices_.end();
    if (found == devices_.end() || found->second.appId != sender.appId) {
      invalid.push_back(id);
      continue;
    }
    Device& device = found->second;
    if (!device.subscribed) continue;
    if (device.inbox.size() >= endpoints::kMaxWaiting) device.inbox.pop_front();
    device.inbox.push_back({due, notification});
    ++recipients;
  }
  if (recipients == 0) return Refuse(400, "All included players are not subscribed");
  json answer = {{"id", notification["id"]}, {"recipients", recipients}};
  if (!invalid.empty()) answer["errors"] = {{"invalid_player_ids", invalid}};
  return Answer(answer);
}

PushRelay::Device* PushRelay::Authenticated(std::string_view id, std::string_view token) {
  const auto found = devices_.find(id);
  if (found == devices_.end() || token.empty() || !SameSecret(found->second.token, token)) return nullptr;
  return &found->second;
}

PushRelay::Device* PushRelay::DeviceOfToken(std::string_view token) {
  if (token.empty()) return nullptr;
  for (auto& [id, device] : devices_) {
    if (SameSecret(device.token, token)) return &device;
  }
  return nullptr;
}

}  // namespace server::push
