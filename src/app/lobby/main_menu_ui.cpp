#include "app/lobby/main_menu_ui.h"

#include <array>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "toolbox/util/misc_utility.h"

namespace app {

namespace {

// The medal pictures in medal order.
constexpr std::array<std::string_view, 6> kMedalSprites = {
    "art/ui/medal-seed",  "art/ui/medal-sprout", "art/ui/medal-leaf",
    "art/ui/medal-bloom", "art/ui/medal-star",   "art/ui/medal-crown",
};

std::string Grouped(std::int64_t amount) { return MiscUtility::DigitGroup3(std::to_string(amount)); }

}  // namespace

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
  if (medalIndex < 0 || medalIndex >= static_cast<int>(kMedalSprites.size())) return;
  _medalIndex = medalIndex;
  if (m_Medal) {
    const auto sprite = kMedalSprites[static_cast<std::size_t>(medalIndex)];
    m_Medal->SetSprite(GetRuntime().Local<engine::Resources>().Sprite(sprite));
  }
}

void MainMenuUI::SetPlayerLevel(int level) {
  currentLevel = level;
  if (m_LevelText) m_LevelText->SetText(std::to_string(level));
}

void MainMenuUI::SetLevelProgress(float fraction) {
  if (m_ProgressSlider) m_ProgressSlider->SetValueWithoutNotify(fraction);
}

float MainMenuUI::LevelProgress() const { return m_ProgressSlider ? m_ProgressSlider->Value() : 0; }

void MainMenuUI::SetCoinBalance(std::int64_t coins) {
  currentCoinBalance = coins;
  if (m_CoinBalance) m_CoinBalance->SetText(Grouped(coins));
}

void MainMenuUI::SetGemBalance(std::int64_t gems) {
  currentGemBalance = gems;
  if (m_GemBalance) m_GemBalance->SetText(Grouped(gems));
}

std::string MainMenuUI::CoinText() const { return m_CoinBalance ? m_CoinBalance->Text() : ""; }

std::string MainMenuUI::GemText() const { return m_GemBalance ? m_GemBalance->Text() : ""; }

}  // namespace app
