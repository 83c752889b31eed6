#include "app/options/game_options.h"

#include <utility>

namespace app {

void GameOptions::SetBGImage(std::string url) {
  if (m_BGImage && !url.empty()) m_BGImage->setImage(std::move(url));
}

void GameOptions::SetHeading(std::string text) {
  if (m_HeadingText) m_HeadingText->SetText(std::move(text));
}

std::string GameOptions::Heading() const { return m_HeadingText ? m_HeadingText->Text() : ""; }

void GameOptions::SetVariationOption(bool shown) {
  if (m_Variation) m_Variation->SetActive(shown);
}

void GameOptions::SetSelectBetOption(bool shown) {
  if (m_SelectBet) m_SelectBet->SetActive(shown);
}

void GameOptions::SetPlayerInfoOfflineOption(bool shown) {
  if (m_PlayerInfoOffline) m_PlayerInfoOffline->SetActive(shown);
}

GameOptions::GameType GameOptions::SelectedVariation() const {
  if (VariationMaster()) return GameType::Master;
  if (VariationQuick()) return GameType::Quick;
  return GameType::Classic;
}

std::string GameOptions::BetText() const { return m_BetText ? m_BetText->Text() : ""; }

void GameOptions::ReadToggles() {
  if (_choices == nullptr) return;
  _choices->SetCurrentVariation(SelectedVariation());
  _choices->SetOfflinePlayers(OfflinePlayers());
}

void GameOptions::OnVariationToggleChanged(bool /*on*/) {
  if (_choices == nullptr) return;
  _choices->OnVariationChosen(SelectedVariation());
  DrawBet();
}

void GameOptions::OnOfflinePlayersCountChanged(bool /*on*/) {
  if (_choices != nullptr) _choices->SetOfflinePlayers(OfflinePlayers());
}

void GameOptions::OnClickBetMinus() {
  if (_choices == nullptr) return;
  _choices->OnClickBetMinus();
  DrawBet();
}

void GameOptions::OnClickBetPlus() {
  if (_choices == nullptr) return;
  _choices->OnClickBetPlus();
  DrawBet();
}

void GameOptions::OnClickPlay() {
  if (!OnClickPlayCallback || _choices == nullptr) return;
  const auto mode = _matchMode ? _matchMode() : GameOptionsChoices::MatchMode::Online;
  OnClickPlayCallback(_choices->PlayStake(mode));
}

void GameOptions::DrawBet() {
  // With no stake on offer the section keeps what it showed.
  if (_choices == nullptr || _choices->AvailableBets().empty()) return;
  if (m_BetText) m_BetText->SetText(_choices->BetText());
  if (m_MinusButton) m_MinusButton->SetInteractable(_choices->CanStepDown());
  if (m_PlusButton) m_PlusButton->SetInteractable(_choices->CanStepUp());
}

}  // namespace app
