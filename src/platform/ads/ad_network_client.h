#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_system.h"

namespace engine {
class Runtime;
}

namespace platform::ads {

struct AdZone {
  std::string id;
  bool rewarded = false;
  std::string rewardName;
  int rewardAmount = 0;
};

// What the network may know of the viewer, and whether it shows its own pop-ups around the video.
struct AdOptions {
  std::optional<int> age;
  std::string gender;
  bool popupBefore = false;
  bool popupAfter = false;
};

// A video handed out for one zone, kept until shown or expired.
struct LoadedAd {
  std::string id;
  std::string zoneId;
  double seconds = 0;    // how long it plays
  double expiresAt = 0;  // on the device's clock
};

// Shows a playing video. A device without a display plays it unseen, with the same timing.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void Begin(const LoadedAd& ad) = 0;
  virtual void End() = 0;
};

// One rewarded-video network as this device reaches it. A shown video plays for its length; the
// network then credits the player and the reward handler hears of it, before the closed handler.
// Every handler runs on the main thread, from frames and from the device's HTTP polling.
class AdNetworkClient final : public engine::FrameSystem {
 public:
  struct Handlers {
    std::function<void(const std::vector<AdZone>& zones)> configured;  // empty: the set-up failed
    std::function<void(const std::shared_ptr<LoadedAd>& ad)> loaded;
    std::function<void(const std::string& zoneId)> loadFailed;
    std::function<void(const std::shared_ptr<LoadedAd>& ad)> closed;
    std::function<void(const std::shared_ptr<LoadedAd>& ad)> expiring;
    std::function<void(const std::string& type, const std::string& text)> customMessage;
    std::function<void(const std::string& zoneId, bool success, const std::string& name, int amount)> reward;
  };

  AdNetworkClient(engine::Runtime& runtime, std::string network);
  ~AdNetworkClient() override;
  AdNetworkClient(const AdNetworkClient&) = delete;
  AdNetworkClient& operator=(const AdNetworkClient&) = delete;

  Handlers& On() { return handlers_; }
  void SetPresenter(std::shared_ptr<AdPresenter> presenter) { presenter_ = std::move(presenter); }

  void Configure(std::string appId, std::string userId, std::vector<std::string> zoneIds);
  bool Configured() const { return configured_; }
  void SetUserId(std::string userId) { userId_ = std::move(userId); }
  const std::string& UserId() const { return userId_; }
  std::optional<AdZone> Zone(const std::string& zoneId) const;
  void RequestAd(const std::string& zoneId, const AdOptions& options);
  bool Expired(const LoadedAd& ad) const;
  // False while another video plays.
  bool Show(const std::shared_ptr<LoadedAd>& ad);
  bool Playing() const { return playing_ != nullptr; }

  void BeforeUpdate() override;
  // When the video playing ends, or the first loaded one expires.
  double NextFrameDue() const override;

 private:
  struct Alive {};
  using Reply = std::function<void(int status, const std::string& body)>;
  void Post(const std::string& call, const std::string& body, Reply done);
  void Finish();
  double Now() const;

  engine::Runtime& runtime_;
  std::string network_;
  std::string appId_;
  std::string userId_;
  bool configured_ = false;
  std::vector<AdZone> zones_;
  Handlers handlers_;
  std::shared_ptr<AdPresenter> presenter_;
  std::vector<std::weak_ptr<LoadedAd>> watched_;  // loaded videos whose expiry is announced
  std::shared_ptr<LoadedAd> playing_;
  double playingUntil_ = 0;
  std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
};

}  // namespace platform::ads
