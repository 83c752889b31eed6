#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/deeplinks/link_data.h"

namespace engine {
class Runtime;
}

namespace platform::analytics {
class AnalyticsFile;
}

namespace platform::deeplinks {

using Error = std::optional<std::string>;

// The deep-link service as this device has it. The game is never opened by a link here, so the
// referring content is always empty; identities, short links and events work as the service's do.
// Every callback is answered once, before the call returns. Custom events go to the analytics file.
class DeepLinkClient {
 public:
  using SessionCallback = std::function<void(const ContentObject&, const LinkProperties&, const Error&)>;
  using IdentityCallback = std::function<void(const LinkParameters&, const Error&)>;
  using LinkCallback = std::function<void(const std::string& url, const Error&)>;

  explicit DeepLinkClient(engine::Runtime& runtime);

  // A session starts once per run; a second start is an error.
  void StartSession(const SessionCallback& callback);
  bool SessionStarted() const { return started_; }
  const ContentObject& FirstReferringContent() const { return firstReferring_; }
  const ContentObject& LatestReferringContent() const { return latestReferring_; }

  // Needs a session and an id of printable text; a failure leaves no identity set.
  void SetIdentity(std::string_view userId, const IdentityCallback& callback);
  void Logout() { identity_.clear(); }
  const std::string& Identity() const { return identity_; }

  // A link to the content, made for the properties' channel and feature.
  void CreateShortUrl(const ContentObject& content, const LinkProperties& properties,
                      const LinkCallback& callback) const;

  // False when the name is empty or the event could not be written.
  bool UserCompletedAction(std::string_view name, const std::optional<LinkParameters>& data = std::nullopt);

 private:
  analytics::AnalyticsFile& file_;
  ContentObject firstReferring_;
  ContentObject latestReferring_;
  std::string identity_;
  bool started_ = false;
};

}  // namespace platform::deeplinks
