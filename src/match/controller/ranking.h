#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gameplay/seats/player.h"
#include "match/controller/token_events.h"

namespace Kestrune::Tumbleyard {

namespace lg = Kestrune::Ludo::Gameplay;

class GameController;

// The ranking of a match as it comes in, the local player's reward, and the end screen it leads to.
class Ranking {
 public:
  explicit Ranking(GameController& controller) : _controller(controller) {}

  void _onPlayerRanked(lg::Player& aPlayer, int aRank, int aReward);
  void _addToRankEntry(const RankingData& aRankData);
  // The END_GAME record: the ranking is shown and the engine shut down a second later.
  void _showEndGame();
  void Clear() { RankData.clear(); }
  void ResetReward() { LocalPlayerReward = 0; }
  bool EndGameShown() const { return _endGameShown; }
  void SetEndGameShown(bool shown) { _endGameShown = shown; }
  // The rows that the end screen shows: entry i only when it holds rank i + 1.
  std::vector<RankingData> ShownRows() const;

  std::vector<RankingData> RankData;
  std::int32_t LocalPlayerReward = 0;

 private:
  // The local player's own row of the end screen: the win or the loss is reported, and a win may
  // bring the rating prompt on the way back to the lobby.
  void _reportOwnPlace(std::size_t row, const RankingData& entry);

  GameController& _controller;
  bool _endGameShown = false;
};

}  // namespace Kestrune::Tumbleyard
