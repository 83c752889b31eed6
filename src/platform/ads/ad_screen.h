#pragma once

#include "engine/core/engine.h"
#include "platform/ads/ad_network_client.h"

namespace platform::ads {

// A playing video on screen: the game's own art over everything until the video ends.
class AdScreen final : public AdPresenter {
 public:
  explicit AdScreen(engine::Runtime& runtime) : runtime_(runtime) {}
  ~AdScreen() override = default;
  AdScreen(const AdScreen&) = delete;
  AdScreen& operator=(const AdScreen&) = delete;

  void Begin(const LoadedAd& ad) override;
  void End() override;
  engine::GameObject* Shown() const { return shown_.Get(); }

 private:
  engine::Runtime& runtime_;
  engine::Handle<engine::GameObject> shown_;
};

}  // namespace platform::ads
