#include "app/lobby/main_menu_ui.h"

#include <utility>

#include "app/profile/medal_art.h"
#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "services/account/account_manager.h"

namespace app {

void MainMenuUI::Awake() {
  Screen::Awake();
  currentCoinBalance.Bind(m_CoinBalance, [] { PlaySound("balance-update"); });
  currentGemBalance.Bind(m_GemBalance, [] { PlaySound("balance-update"); });
}

void MainMenuUI::SetBGImage(std::string url) {
  if (m_BGImage && !url.empty()) m_BGImage->setImage(std::move(url));
}

void MainMenuUI::SetPlayerAvatarURL(std::string url) {
  if (m_Avatar && !url.empty()) m_Avatar->setImage(std::move(url));
}

std::string MainMenuUI::PlayerName() const { return m_NameText ? m_NameText->Text() : ""; }

void MainMenuUI::SetPlayerName(std::string name) {
  if (m_NameText) m_NameText->SetText(std::move(name));
}

void MainMenuUI::SetMedal(int medalIndex) {
  const std::string_view sprite = MedalSpriteName(medalIndex);
  if (sprite.empty()) return;
  _medalIndex = medalIndex;
  if (m_Medal) m_Medal->SetSprite(GetRuntime().Local<engine::Resources>().Sprite(sprite));
}

void MainMenuUI::SetPlayerLevel(int level) {
  currentLevel = level;
  if (m_LevelText) m_LevelText->SetText(std::to_string(level));
}

void MainMenuUI::SetLevelProgress(float fraction) {
  if (m_ProgressSlider) m_ProgressSlider->SetValueWithoutNotify(fraction);
}

float MainMenuUI::LevelProgress() const { return m_ProgressSlider ? m_ProgressSlider->Value() : 0; }

void MainMenuUI::OnClickPlayerProfile() {
  if (OnPlayerProfileButtonClickedCallback) {
    OnPlayerProfileButtonClickedCallback(true, Kestrune::ToolBox::Accounts::AccountManager::LocalPlayer().Id());
  }
}

void MainMenuUI::SetCoinBalance(std::int64_t coins, bool smooth, BalanceCounter::Done onComplete) {
  currentCoinBalance.Set(coins, smooth, std::move(onComplete));
}

void MainMenuUI::SetGemBalance(std::int64_t gems, bool smooth, BalanceCounter::Done onComplete) {
  currentGemBalance.Set(gems, smooth, std::move(onComplete));
}

}  // namespace app
