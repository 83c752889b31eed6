/*
 * Collects the finishing places of a match as the engine reports them and turns them into the end
 * screen. A reported player is stored once in RankData and announced with a RANK_DONE record in
 * the token event queue, followed by END_GAME once the match is decided for this device. When the
 * queue plays END_GAME it calls _showEndGame, which sorts RankData, shows the rows and reports the
 * local player's result. RankData is therefore filled by engine events but shown later, at the
 * queue's own pace.
 */
#include "match/controller/ranking.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "match/controller/game_controller.h"
#include "match/controller/match_analytics.h"
#include "match/controller/match_host.h"
#include "platform/analytics/design_events.h"
#include "toolbox/config/game_config.h"
#include "toolbox/logging/log.h"

namespace Kestrune::Tumbleyard {

using ToolBox::Common::Utilities::Logger::Log;

void Ranking::_addToRankEntry(const RankingData& aRankData) {
  // Players are compared by id, so a second report of the same player leaves the first rank and
  // reward in place and does not raise the count that _onPlayerRanked relies on.
  bool known = std::any_of(RankData.begin(), RankData.end(),
                           [&](const RankingData& entry) { return entry.Player->Id() == aRankData.Player->Id(); });
  if (!known) RankData.push_back(aRankData);
}

void Ranking::_onPlayerRanked(lg::Player& aPlayer, int aRank, int aReward) {
  Log::Info("GameController: _onPlayerRanked {0}: rank={1} reward={2}", aPlayer.Nickname(), aRank, aReward);
  SeatSlot* seat = _controller.Binding()._getUIPlayer(aPlayer);
  std::shared_ptr<lg::Player> player = _controller.Binding()._shared(aPlayer);
  lg::GameplayManager& gameplay = *_controller.Gameplay();
  if (!player) return;
  _addToRankEntry({player, aRank, aReward});
  bool local = _controller.Binding().IsLocalPlayer(aPlayer);
  if (local) {
    LocalPlayerReward = aReward;
    engine::Runtime::Current().Local<platform::analytics::DesignEvents>().ResourceEvent(
        platform::analytics::ResourceFlow::Source, "Gold", aReward, "game-won", "rank-reward");
  }
  TokenEventQueue& events = _controller.Events();
  events.Queue({TokenEventType::RANK_DONE, player, seat, 0, 0, false});
  int ranked = static_cast<int>(RankData.size());
  int seats = gameplay.MaxPlayers();
  // With four seats, the first two rankings give 1 and 2, both below 3. The third gives 3, so the
  // one player still missing is added with rank 4 and no reward, and the match ends.
  if (ranked < seats - 1) {
    // Away from a shared phone, the match is over for this device once its own player is ranked.
    if (_controller.CurrentGameType() == lg::MatchMode::Local || !local) return;
  } else if (ranked == seats - 1) {
    for (const std::shared_ptr<lg::Player>& candidate : gameplay.Players()) {
      bool rankedAlready = std::any_of(RankData.begin(), RankData.end(),
                                       [&](const RankingData& entry) { return entry.Player->Id() == candidate->Id(); });
      if (!rankedAlready) {
        RankData.push_back({candidate, seats, 0});
        break;
      }
    }
  }
  if (!events.Holds(TokenEventType::END_GAME)) events.Queue({TokenEventType::END_GAME, nullptr, nullptr, 0, 0, false});
}

std::vector<RankingData> Ranking::ShownRows() const {
  std::vector<RankingData> rows;
  for (std::size_t row = 0; row < RankData.size(); ++row) {
    // ShownRows expects RankData sorted by rank. Ranks 1, 2 and 4 give two rows, because index 2
    // needs rank 3 and finds 4.
    if (RankData[row].Rank != static_cast<int>(row) + 1) break;
    rows.push_back(RankData[row]);
  }
  return rows;
}

void Ranking::_showEndGame() {
  std::stable_sort(RankData.begin(), RankData.end(),
                   [](const RankingData& a, const RankingData& b) { return a.Rank < b.Rank; });
  _endGameShown = true;
  std::vector<RankingData> rows = ShownRows();
  _controller.Screen().ShowEndGame(rows);
  if (MatchHost* host = _controller.Host()) host->ShowEndGame(rows);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (_controller.Binding().IsLocalPlayer(*rows[row].Player)) _reportOwnPlace(row, rows[row]);
  }
  _controller.Seat(0).stopTurnAnimation();
  _controller.callDelayed([this] { _controller._shutdownGameplay(); }, 1.0f);
}

void Ranking::_reportOwnPlace(std::size_t row, const RankingData& entry) {
  const lg::GameplayManager& gameplay = *_controller.Gameplay();
  const lg::MatchMode mode = _controller.CurrentGameType();
  // Row 0 alone counts as a win; any later row is reported as a loss with its rank.
  if (row > 0) {
    ReportMatchEvent("game-lost", gameplay, mode, {{"rank", std::int64_t{entry.Rank}}}, entry.Reward);
    return;
  }
  _controller.PlaySound("game-win");
  std::shared_ptr<GameConfig> config = GameConfig::Config();
  MatchHost* host = _controller.Host();
  // The host decides on the prompt when no configuration is loaded, too; only a loaded one can
  // switch it off.
  if (host != nullptr && (!config || config->Generals.ShowRatingOnWin)) host->AskForRatingAfterWin();
  ReportMatchEvent("game-won", gameplay, mode, {{"reward", std::int64_t{entry.Reward}}}, entry.Reward);
}

}  // namespace Kestrune::Tumbleyard
