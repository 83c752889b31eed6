#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/deeplinks/link_data.h"
#include "toolbox/core/singleton_behaviour.h"

namespace Kestrune::ToolBox::Services {

// The deep-link session of this run, tied to the signed-in player: the identity is the player's
// backend id, and referral links carry it.
class BranchIOManager : public Common::Core::SingletonBehaviour<BranchIOManager> {
 public:
  static constexpr std::string_view kTypeName = "BranchIOManager";
  static constexpr std::string_view kEventIdentitySet = "identity_set";
  static void Describe(engine::TypeBuilder<BranchIOManager>& /*type*/) {}

  using CallbackIdentity = std::function<void(bool)>;
  using CallbackReferral = std::function<void(const std::optional<std::string>&)>;

  bool m_isInitialized() const { return _isInitialized; }
  const std::optional<std::string>& m_id() const { return _id; }
  bool hasIdentity() const { return _id && !_id->empty(); }

  void Start() override;

  // Each callback is answered exactly once.
  void setIdentity(const std::string& aUserID, const CallbackIdentity& aCallback);
  void clearIdentity();
  void getReferralLink(const std::string& aChannel, const CallbackReferral& aCallback);
  void sendCustomEvent(std::string_view aEventName,
                       const std::optional<platform::deeplinks::LinkParameters>& aEventData);

 private:
  void _onSession(const platform::deeplinks::ContentObject& aContent,
                  const platform::deeplinks::LinkProperties& aProperties, const std::optional<std::string>& aError);

  bool _isInitialized = false;
  std::optional<std::string> _id;
};

}  // namespace Kestrune::ToolBox::Services
