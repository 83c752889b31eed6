#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/frame_system.h"
#include "platform/ads/ad_network_client.h"

namespace platform::ads {

// The second rewarded-video network, whose client starts by itself from its own settings on the
// first frame and, once told to, keeps a video loaded for each location it was asked about.
class CachingAdClient final : public engine::FrameSystem {
 public:
  static constexpr std::string_view kAppId = "tumbleyard-reward";
  static constexpr std::string_view kDefaultLocation = "Default";

  struct Handlers {
    std::function<void(bool success)> initialized;
    std::function<void(const std::string& location)> rewardedVideoLoaded;
    std::function<void(const std::string& location)> rewardedVideoClosed;
    std::function<void(const std::string& location, int reward)> rewardedVideoCompleted;
  };

  explicit CachingAdClient(engine::Runtime& runtime);
  ~CachingAdClient() override;
  CachingAdClient(const CachingAdClient&) = delete;
  CachingAdClient& operator=(const CachingAdClient&) = delete;

  Handlers& On() { return handlers_; }
  AdNetworkClient& Network() { return network_; }

  void SetAutoCacheAds(bool enabled) { autoCache_ = enabled; }
  void SetCustomId(std::string id);
  void CacheRewardedVideo(const std::string& location);
  bool HasRewardedVideo(const std::string& location) const;
  void ShowRewardedVideo(const std::string& location);

  void BeforeUpdate() override;
  double NextFrameDue() const override;

 private:
  engine::Runtime& runtime_;
  AdNetworkClient network_;
  Handlers handlers_;
  bool started_ = false;
  bool ready_ = false;
  bool autoCache_ = false;
  std::map<std::string, std::shared_ptr<LoadedAd>> loaded_;  // by location; none while loading
};

}  // namespace platform::ads
