#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Kestrune::GameProfile {

// The build's service identifiers and content address, read once from the "GameProfile" resource.
class GameProfileHandler {
 public:
  class GameProfileData {
   public:
    const std::string& OnesignalIDText() const { return onesignalId_; }
    const std::string& GCMSenderIDText() const { return gcmSenderId_; }
    const std::string& BaseURLText() const { return baseUrl_; }
    const std::string& ServerIPText() const { return serverIp_; }
    bool UseIPForcefully() const { return useIpForcefully_; }
    const std::string& PlayFabAppID() const { return playFabAppId_; }
    const std::string& AppMetricaAPIKey() const { return appMetricaApiKey_; }

    // Nothing when the text is no JSON object or a member has the wrong type.
    static std::shared_ptr<const GameProfileData> Parse(std::string_view json, std::string* error);

   private:
    std::string onesignalId_;
    std::string gcmSenderId_;
    std::string baseUrl_;
    std::string serverIp_;
    bool useIpForcefully_ = false;
    std::string playFabAppId_;
    std::string appMetricaApiKey_;
  };

  static constexpr std::string_view kGameProfileFilePath = "GameProfile";

  // The profile of this build. While the resource is missing, empty or unreadable, every read
  // reports it on the console again and gives an empty profile.
  static const GameProfileData& CurrentProfile();
};

}  // namespace Kestrune::GameProfile
