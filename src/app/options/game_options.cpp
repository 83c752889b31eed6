/*
 * Draws the options before a match and carries the player's changes into the choices model. The
 * toggles hold the variation and the seat count, and the model derives the stake and the name rows
 * from what it is told, so handlers update the model first and redraw from it afterwards.
 * SetChoices must come before the handlers can have an effect: without a model, play, the stake
 * buttons and the variation change do nothing.
 */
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

void GameOptions::SetCodeJoinOption(bool shown) {
  if (m_CodeJoin) m_CodeJoin->SetActive(shown);
}

void GameOptions::OnClickJoinWithCode() {
  // With no input field bound, the callback still runs and gets an empty code.
  Kestrune::Tumbleyard::UI::InvokeIfSet(OnClickJoinWithCodeCallback, m_CodeInputField ? m_CodeInputField->Text() : "");
}

void GameOptions::SetPlayerInfoOption(bool shown) {
  if (m_PlayerInfo) m_PlayerInfo->SetActive(shown);
  // The third and fourth rows depend on the model's count, so they are settled again whenever the
  // section is switched.
  RefreshNameRows();
}

void GameOptions::RefreshNameRows() {
  // Rows 1 and 2 always stand; the other two only for a table of four.
  const bool four = _choices != nullptr && _choices->NameRows() == 4;
  if (m_PlayerInfoP1) m_PlayerInfoP1->SetActive(true);
  if (m_PlayerInfoP2) m_PlayerInfoP2->SetActive(true);
  if (m_PlayerInfoP3) m_PlayerInfoP3->SetActive(four);
  if (m_PlayerInfoP4) m_PlayerInfoP4->SetActive(four);
}

// Returns the address of the handle, not the text field. Null means there is no such seat, while
// an unbound field gives a pointer to an empty handle, so callers test both.
const engine::Handle<engine::ui::TextField>* GameOptions::NameField(int seat) const {
  switch (seat) {
    case 1:
      return &m_PlayerInfoP1Name;
    case 2:
      return &m_PlayerInfoP2Name;
    case 3:
      return &m_PlayerInfoP3Name;
    case 4:
      return &m_PlayerInfoP4Name;
    default:
      return nullptr;
  }
}

std::string GameOptions::PlayerInfoName(int seat) const {
  const auto* field = NameField(seat);
  return field != nullptr && *field ? (*field)->Text() : std::string();
}

void GameOptions::SetPlayerInfoName(int seat, std::string_view name) {
  const auto* field = NameField(seat);
  if (field != nullptr && *field) (*field)->SetText(name);
}

GameOptions::GameType GameOptions::SelectedVariation() const {
  if (VariationMaster()) return GameType::Master;
  if (VariationQuick()) return GameType::Quick;
  return GameType::Classic;
}

std::string GameOptions::BetText() const { return m_BetText ? m_BetText->Text() : ""; }

void GameOptions::ReadToggles() {
  if (_choices == nullptr) return;
  // Only records the two choices; the stake and the name rows are not redrawn here.
  _choices->SetCurrentVariation(SelectedVariation());
  _choices->SetOfflinePlayers(OfflinePlayers());
}

void GameOptions::OnVariationToggleChanged(bool /*on*/) {
  if (_choices == nullptr) return;
  _choices->OnVariationChosen(SelectedVariation());
  DrawBet();
}

void GameOptions::OnOfflinePlayersCountChanged(bool /*on*/) {
  // The model is told first, because RefreshNameRows asks it for the count and not the toggles.
  if (_choices != nullptr) _choices->SetOfflinePlayers(OfflinePlayers());
  RefreshNameRows();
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
  // Without a mode function the match counts as Online when the stake is worked out.
  const auto mode = _matchMode ? _matchMode() : GameOptionsChoices::MatchMode::Online;
  OnClickPlayCallback(_choices->PlayStake(mode));
}

void GameOptions::DrawBet() {
  // With no stake on offer the section keeps what it showed.
  if (_choices == nullptr || _choices->AvailableBets().empty()) return;
  if (m_BetText) m_BetText->SetText(_choices->BetText());
  // At either end of the stakes, the button that could go no further is disabled.
  if (m_MinusButton) m_MinusButton->SetInteractable(_choices->CanStepDown());
  if (m_PlusButton) m_PlusButton->SetInteractable(_choices->CanStepUp());
}

}  // namespace app
