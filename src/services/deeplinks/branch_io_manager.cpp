/*
 * Wraps the deep link client in a session, an optional identity and the calls that need them.
 * Start() opens the session, its answer sets _isInitialized, setIdentity() then stores _id, and
 * only with both in place does getReferralLink() ask for a link. Identity and link calls made too
 * early are logged and refused, not queued. The client belongs to the runtime, while the flag and
 * the id belong to the manager.
 */
#include "services/deeplinks/branch_io_manager.h"

#include "platform/deeplinks/deep_link_client.h"
#include "toolbox/logging/log.h"

namespace Kestrune::ToolBox::Services {
namespace {

using Common::Utilities::Logger::Log;
namespace deeplinks = platform::deeplinks;

deeplinks::DeepLinkClient& Client() { return engine::Runtime::Current().Local<deeplinks::DeepLinkClient>(); }

}  // namespace

void BranchIOManager::Start() {
  Log::Debug("BranchIOManager: Initializing...");
  // The answer may come after the manager is gone. The handle then gives null and the answer is
  // dropped, where a captured this would dangle.
  engine::Handle<BranchIOManager> self = this;
  Client().StartSession([self](const deeplinks::ContentObject& aContent, const deeplinks::LinkProperties& aProperties,
                               const deeplinks::Error& aError) {
    if (BranchIOManager* manager = self.Get()) manager->_onSession(aContent, aProperties, aError);
  });
}

void BranchIOManager::_onSession(const deeplinks::ContentObject& aContent, const deeplinks::LinkProperties& aProperties,
                                 const std::optional<std::string>& aError) {
  if (aError) {
    Log::Error("BranchIOManager: ERROR: Initialization failed => {0}", *aError);
    // A failed session closes the gate again, even if an earlier one had succeeded; _id is left as
    // it is.
    _isInitialized = false;
    return;
  }
  Log::Info("BranchIOManager: Initialization complete!");
  if (!aProperties.controlParameters.empty()) {
    Log::Info("BranchIOManager: Universal Object: {0}", aContent.Json());
    Log::Info("BranchIOManager: Link Properties: {0}", aProperties.Json());
    Log::Info("BranchIOManager: First Referring Params: {0}", Client().FirstReferringContent().Json());
    Log::Info("BranchIOManager: Latest Referring Params: {0}", Client().LatestReferringContent().Json());
  }
  _isInitialized = true;
}

void BranchIOManager::setIdentity(const std::string& aUserID, const CallbackIdentity& aCallback) {
  if (!_isInitialized) {
    Log::Warning("BranchIOManager: setIdentity: Manager is not ready yet!");
    if (aCallback) aCallback(false);
    return;
  }
  // A former identity is logged out before the new one is tried, even when the ids are equal. If
  // the new one then fails, no identity is left and referral links are refused.
  if (hasIdentity()) clearIdentity();
  bool success = false;
  // The lambda writes to locals by reference and success is read right after the call, so
  // SetIdentity() has to answer before it returns.
  Client().SetIdentity(aUserID, [&](const deeplinks::LinkParameters& aParameters, const deeplinks::Error& aError) {
    if (aError) {
      Log::Error("BranchIOManager: setIdentity: {0}", *aError);
      _id.reset();
      return;
    }
    _id = aUserID;
    Log::Info("BranchIOManager: setIdentity: SUCCESS: {0}", aUserID);
    for (const auto& [key, value] : aParameters) Log::Info("BranchIOManager: setIdentity: {0} => {1}", key, value);
    success = true;
  });
  // The event and the answer come after the client's own call has returned.
  if (success) sendCustomEvent(kEventIdentitySet, std::nullopt);
  if (aCallback) aCallback(success);
}

void BranchIOManager::clearIdentity() {
  if (!_isInitialized) {
    Log::Warning("BranchIOManager: clearIdentity: Manager is not ready yet!");
    return;
  }
  if (!hasIdentity()) {
    Log::Info("BranchIOManager: clearIdentity: No linked identity found.");
    return;
  }
  Log::Info("BranchIOManager: clearIdentity: Cleaning up identity data for => {0}", *_id);
  // The reset has to follow the log line, which reads *_id.
  _id.reset();
  Client().Logout();
}

void BranchIOManager::getReferralLink(const std::string& aChannel, const CallbackReferral& aCallback) {
  // Each path ends in one answer. An answer without a link means a refusal or an error, and an
  // empty callback is tolerated.
  const auto answer = [&aCallback](const std::optional<std::string>& aLink) {
    if (aCallback) aCallback(aLink);
  };
  if (!_isInitialized) {
    Log::Warning("BranchIOManager: getReferralLink: Manager is not ready yet!");
    return answer(std::nullopt);
  }
  if (!hasIdentity()) {
    Log::Warning("BranchIOManager: getReferralLink: Identity needs to be set!");
    return answer(std::nullopt);
  }
  // Filled during CreateShortUrl(), which must likewise answer before it returns; on an error it
  // stays without a value.
  std::optional<std::string> link;
  Client().CreateShortUrl({*_id}, {aChannel, "referral", {}},
                          [&link](const std::string& aUrl, const deeplinks::Error& aError) {
                            if (aError) {
                              Log::Error("BranchIOManager: getReferralLink: {0}", *aError);
                              return;
                            }
                            Log::Info("BranchIOManager: getReferralLink: SUCCESS: {0}", aUrl);
                            link = aUrl;
                          });
  answer(link);
}

// Checks neither session nor identity, unlike the calls above.
void BranchIOManager::sendCustomEvent(std::string_view aEventName,
                                      const std::optional<deeplinks::LinkParameters>& aEventData) {
  Log::Info("BranchIOManager: sendCustomEvent: {0}", aEventName);
  Client().UserCompletedAction(aEventName, aEventData);
}

}  // namespace Kestrune::ToolBox::Services
