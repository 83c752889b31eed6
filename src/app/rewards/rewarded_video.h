#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/event.h"
#include "services/ads/ad_types.h"

namespace app {

class Game;

// Free coins for a watched video. The backend credits the coins, so a finished video re-reads the
// balance and announces what it earned; the device counts the videos each player watched.
class RewardedVideo {
 public:
  static constexpr double kCollectDelaySeconds = 2.2;

  explicit RewardedVideo(Game& game) : _game(game) {}

  // Hears every finished video from now on.
  void Listen();
  // The lobby's free-coins button: a video when one is ready, else a word that none is.
  void ShowFreeCoins();
  void OnV4VCComplete(Kestrune::ToolBox::Ads::AdProviderType adProviderType, std::int32_t iReward);
  // Videos this device has seen the signed-in player finish.
  static std::int64_t WatchedVideos();

 private:
  static void CollectLater(const std::weak_ptr<RewardedVideo*>& alive);

  Game& _game;
  engine::Subscription _listening;
  std::shared_ptr<RewardedVideo*> _alive = std::make_shared<RewardedVideo*>(this);
};

}  // namespace app
