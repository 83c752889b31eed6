#include "platform/deeplinks/deep_link_client.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "platform/analytics/analytics_file.h"
#include "platform/deeplinks/short_link.h"

namespace platform::deeplinks {
namespace {

constexpr std::size_t kMaxIdentityLength = 128;

bool IsPrintable(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20U || byte == 0x7FU;
  });
}

bool IsIdentity(std::string_view id) { return !id.empty() && id.size() <= kMaxIdentityLength && IsPrintable(id); }

}  // namespace

DeepLinkClient::DeepLinkClient(engine::Runtime& runtime) : file_(runtime.Local<analytics::AnalyticsFile>()) {}

void DeepLinkClient::StartSession(const SessionCallback& callback) {
  if (started_) {
    callback(latestReferring_, LinkProperties{}, "the session has already started");
    return;
  }
  started_ = true;
  callback(latestReferring_, LinkProperties{}, std::nullopt);
}

void DeepLinkClient::SetIdentity(std::string_view userId, const IdentityCallback& callback) {
  identity_.clear();
  if (!started_) {
    callback({}, "no session has started");
    return;
  }
  if (!IsIdentity(userId)) {
    callback({}, "the identity is not a valid user id");
    return;
  }
  identity_ = userId;
  callback({{"identity", identity_}}, std::nullopt);
}

void DeepLinkClient::CreateShortUrl(const ContentObject& content, const LinkProperties& properties,
                                    const LinkCallback& callback) const {
  if (!started_) {
    callback({}, "no session has started");
    return;
  }
  if (!IsIdentity(content.canonicalIdentifier) || properties.feature.empty()) {
    callback({}, "a link needs content and a feature");
    return;
  }
  std::string url = ShortLink(properties.feature, content.canonicalIdentifier, properties.channel);
  if (url.empty()) {
    callback({}, "the link could not be made");
    return;
  }
  callback(url, std::nullopt);
}

bool DeepLinkClient::UserCompletedAction(std::string_view name, const std::optional<LinkParameters>& data) {
  if (name.empty()) return false;
  nlohmann::ordered_json record = {{"client", "deeplinks"}, {"kind", "custom"}, {"name", name}};
  if (!identity_.empty()) record["identity"] = identity_;
  if (data) record["data"] = *data;
  return file_.Append(record);
}

}  // namespace platform::deeplinks
