/*
 * Keeps a stake list and the index into it in step for the options screen. Choosing a variation or
 * resetting loads the stakes from the game configuration and puts the index back to 0, and the
 * minus and plus buttons move it through the same clamp. The label and the stake handed to Play
 * are both read from that pair, so they agree outside computer matches. Team play and the seat
 * count are tied together by their two setters.
 */
#include "app/options/game_options_choices.h"

#include "toolbox/config/game_config.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

using Kestrune::Tumbleyard::GameConfig;

std::vector<std::int64_t> GameOptionsChoices::BetsFor(GameType variation) {
  const auto config = GameConfig::Config();
  // Without a configuration there are no stakes, which the callers treat like an empty offer.
  if (!config) return {};
  switch (variation) {
    case GameType::Classic:
      return config->GameOptions.Bets_Classic;
    case GameType::Master:
      return config->GameOptions.Bets_Master;
    case GameType::Quick:
      return config->GameOptions.Bets_Quick;
    case GameType::Unknown:
      break;
  }
  return {};
}

void GameOptionsChoices::OnVariationChosen(GameType variation) {
  // An unknown variation keeps the earlier choice together with its stakes and index.
  if (variation == GameType::Unknown) return;
  m_CurrentVariation = variation;
  m_AvailableBetsList = BetsFor(variation);
  SetCurrentBetIndex(0);
}

void GameOptionsChoices::SetCurrentBetIndex(int index) {
  const int count = static_cast<int>(m_AvailableBetsList.size());
  // With three stakes, -1 becomes 0 and 5 becomes 2. On an empty list 0 stays 0 while 1 becomes
  // -1, so readers test both for emptiness and for a negative index.
  if (index < 1) {
    index = 0;
  } else if (index >= count) {
    index = count - 1;
  }
  m_currentBetIndex = index;
}

bool GameOptionsChoices::CanStepDown() const { return !m_AvailableBetsList.empty() && m_currentBetIndex > 0; }

bool GameOptionsChoices::CanStepUp() const {
  return !m_AvailableBetsList.empty() && m_currentBetIndex < static_cast<int>(m_AvailableBetsList.size()) - 1;
}

std::string GameOptionsChoices::BetText() const {
  if (m_AvailableBetsList.empty() || m_currentBetIndex < 0) return {};
  const std::int64_t stake = m_AvailableBetsList[static_cast<std::size_t>(m_currentBetIndex)];
  return CorbelEngine::Localization::VoxLocalization::GetFormatedValueOf("bet_amount",
                                                                         MiscUtility::ConvertToCurrencyString(stake));
}

void GameOptionsChoices::SetTeamPlayMode(bool on) {
  m_TeamPlay = on;
  if (on) m_OfflinePlayers = 4;
}

void GameOptionsChoices::SetOfflinePlayers(int seats) {
  m_OfflinePlayers = seats == 4 ? 4 : 2;
  // Going down to two seats ends team play, but going up to four never starts it.
  m_TeamPlay = m_TeamPlay && m_OfflinePlayers == 4;
}

std::int64_t GameOptionsChoices::PlayStake(MatchMode mode) const {
  if (mode == MatchMode::Computer) return kOfflineStake;
  if (m_AvailableBetsList.empty() || m_currentBetIndex < 0) return 0;
  return m_AvailableBetsList[static_cast<std::size_t>(m_currentBetIndex)];
}

void GameOptionsChoices::Reset() {
  // Stakes are read again here because SetCurrentVariation changes the variation without loading
  // any. The seat count survives a reset.
  m_AvailableBetsList = BetsFor(m_CurrentVariation);
  m_TeamPlay = false;
  SetCurrentBetIndex(0);
}

}  // namespace app
