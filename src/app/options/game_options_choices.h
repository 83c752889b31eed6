#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/rules/application.h"
#include "gameplay/rules/types.h"

namespace app {

// What the player has chosen on the options screen before a match: the variation with its stakes,
// the stake, the number of seats on this device and team play. The screen draws these; the launch
// reads them.
class GameOptionsChoices {
 public:
  using GameType = Kestrune::Ludo::Gameplay::GameType;
  using MatchMode = Kestrune::Ludo::Gameplay::MatchMode;

  // Local and computer matches are played for this stake whatever the list offers.
  static constexpr std::int64_t kOfflineStake = 15;

  GameType CurrentVariation() const { return m_CurrentVariation; }
  // A chosen variation always starts again at its first stake.
  void OnVariationChosen(GameType variation);
  void SetCurrentVariation(GameType variation) { m_CurrentVariation = variation; }

  const std::vector<std::int64_t>& AvailableBets() const { return m_AvailableBetsList; }
  void SetAvailableBets(std::vector<std::int64_t> bets) { m_AvailableBetsList = std::move(bets); }
  int CurrentBetIndex() const { return m_currentBetIndex; }
  // Clamped into the list; -1 until first set.
  void SetCurrentBetIndex(int index);
  void OnClickBetMinus() { SetCurrentBetIndex(m_currentBetIndex - 1); }
  void OnClickBetPlus() { SetCurrentBetIndex(m_currentBetIndex + 1); }
  bool CanStepDown() const;
  bool CanStepUp() const;
  // The stake's label; empty while no stake is offered.
  std::string BetText() const;

  bool TeamPlayMode() const { return m_TeamPlay; }
  // Team play needs four seats, so it brings them along.
  void SetTeamPlayMode(bool on);
  int OfflinePlayers() const { return m_OfflinePlayers; }
  // Two or four; any other count is taken as two. Fewer than four seats end team play.
  void SetOfflinePlayers(int seats);
  // How many name rows the seat-name section shows.
  int NameRows() const { return m_OfflinePlayers; }

  // The stake Play hands over in this mode.
  std::int64_t PlayStake(MatchMode mode) const;
  // Every entry to the screen: the stakes of the variation chosen last, its first stake, no team play.
  void Reset();

  static std::vector<std::int64_t> BetsFor(GameType variation);

 private:
  GameType m_CurrentVariation = GameType::Classic;
  std::vector<std::int64_t> m_AvailableBetsList;
  int m_currentBetIndex = -1;
  bool m_TeamPlay = false;
  int m_OfflinePlayers = 2;
};

}  // namespace app
