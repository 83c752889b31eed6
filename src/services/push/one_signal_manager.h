#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "toolbox/core/singleton_behaviour.h"

namespace Kestrune::ToolBox::Services {

// A push's data dictionary: text keys to JSON values, in the order they came.
using PushPayload = nlohmann::ordered_json;

// The game's thin layer over the push-notification client: it starts the client with the build's push
// identifiers, learns this device's push player id and token, hands every received or opened push to
// one listener, posts pushes to other players and tags this device's push player.
class OneSignalManager : public Common::Core::SingletonBehaviour<OneSignalManager> {
 public:
  static constexpr std::string_view kTypeName = "OneSignalManager";
  static void Describe(engine::TypeBuilder<OneSignalManager>& /*type*/) {}

  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void onOneSignalReady(bool aReady) = 0;
    virtual void onOneSignalPushSent(bool aSuccess) = 0;
    // The payload is none when the push carried no data; the listener may keep and change it.
    virtual void onOneSignalPushRecieved(const std::string& aTitle, const std::string& aMessage, PushPayload* aPayload,
                                         bool aUserIsActive) = 0;
  };

  static std::string kOneSignalAppID();
  static std::string kGCMProjectID();

  const std::string& m_playerUID() const { return _playerUID; }
  const std::string& m_pushToken() const { return _pushToken; }
  bool m_isReady() const { return !_playerUID.empty() && !_pushToken.empty(); }

  IListener* Listener() const { return _listener; }
  // The listener must outlive its registration, or be replaced first.
  void SetListener(IListener* aListener) { _listener = aListener; }

  void initialize() override;
  void OnDestroy() override;

  void SendPushNotification(const std::vector<std::string>& aPlayerUIDList,
                            const std::map<std::string, std::string>& aTitleList,
                            const std::map<std::string, std::string>& aMessageList, const std::string& aLargeIcon,
                            const PushPayload* aPayload, const std::string& aStackingGroupName,
                            std::uint32_t aDelayInSeconds);
  void SendPushNotification(const std::vector<std::string>& aPlayerUIDList, const std::string& aTitle,
                            const std::string& aMessage, const std::string& aLargeIcon, const PushPayload* aPayload,
                            const std::string& aStackingGroupName, std::uint32_t aDelayInSeconds);
  void setTag(const std::string& aTagName, const std::string& aTagValue);
  void setTags(const std::map<std::string, std::string>& aTagList);

  // The client hands received and opened pushes here: the body text, the data (or none), the focus.
  void HandleNotification(const std::string& aMessage, PushPayload* aPayload, bool aIsActive);

 private:
  void _onIds(const std::string& aPlayerID, const std::string& aPushToken);
  void _refuse(std::string_view aError);

  std::string _playerUID;
  std::string _pushToken;
  IListener* _listener = nullptr;
};

}  // namespace Kestrune::ToolBox::Services
