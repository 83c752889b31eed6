/*
 * Fills the lobby with the player's picture, name, medal, level, balances and booster state.
 * Coins, gems and level go through BalanceCounter, while the level bar uses the same latest-target
 * scheme with floats. The booster panel opens only after an inventory refresh has answered, and
 * closes by playing its opening animation backwards. Missing widgets are skipped.
 */
#include "app/lobby/main_menu_ui.h"

#include <memory>
#include <utility>

#include "app/game/game.h"
#include "app/profile/medal_art.h"
#include "app/wallet/shown_wallet.h"
#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "match/ui/screen_switch.h"
#include "match/widgets/smooth_incrementer.h"
#include "services/account/account_manager.h"

namespace app {

void MainMenuUI::Awake() {
  Screen::Awake();
  currentCoinBalance.Bind(m_CoinBalance, [] { PlaySound("balance-update"); });
  currentGemBalance.Bind(m_GemBalance, [] { PlaySound("balance-update"); });
  // The level gets no sound and a plain number format, as the default would write it in the shop's
  // currency form.
  currentLevel.Bind(m_LevelText, {}, [](std::int64_t level) { return std::to_string(level); });
}

void MainMenuUI::SetBGImage(std::string url) {
  // An empty address keeps the present picture instead of clearing it.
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
  // An index without a sprite leaves both the shown medal and _medalIndex unchanged.
  if (sprite.empty()) return;
  _medalIndex = medalIndex;
  if (m_Medal) m_Medal->SetSprite(GetRuntime().Local<engine::Resources>().Sprite(sprite));
}

void MainMenuUI::SetPlayerLevel(int level, bool smooth) { currentLevel.Set(level, smooth, {}); }

void MainMenuUI::SetLevelProgress(float fraction, bool smooth) {
  if (!smooth) {
    *currentLevelProgress = fraction;
    if (m_ProgressSlider) m_ProgressSlider->SetValueWithoutNotify(fraction);
    return;
  }
  // A repeated request starts no second animation towards the same value.
  if (fraction == *currentLevelProgress) return;
  const float start = *currentLevelProgress;
  *currentLevelProgress = fraction;
  std::weak_ptr<float> latest = currentLevelProgress;
  // If 0.9 is requested while the bar runs from 0.2 to 0.6, the first run stops and the second
  // starts at 0.6, wherever the slider stands.
  auto stillLatest = [latest, fraction] {
    auto target = latest.lock();
    return target && *target == fraction;
  };
  // The slider is captured by handle because the animation may outlast the screen.
  auto step = [slider = m_ProgressSlider](float value) {
    if (slider) slider->SetValueWithoutNotify(value);
  };
  Kestrune::Tumbleyard::UI::SmoothIncrementer::Do<float>(std::move(step), start, fraction, std::move(stillLatest));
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

void MainMenuUI::SetXPBoostURL(std::string url) {
  if (!m_XPBoostIcon) return;
  // Here an empty address does hide the icon, unlike the avatar and background, which ignore it.
  m_XPBoostIcon->Owner().SetActive(!url.empty());
  if (!url.empty()) m_XPBoostIcon->setImage(std::move(url));
}

void MainMenuUI::ShowXPBoostWithoutPicture() {
  if (!m_XPBoostIcon) return;
  m_XPBoostIcon->Owner().SetActive(true);
  m_XPBoostIcon->setImageSprite({});
}

void MainMenuUI::SetXPBoosterActiveText(std::string text) {
  if (m_XPBoosterActiveText) m_XPBoosterActiveText->SetText(std::move(text));
}

void MainMenuUI::SetXPBoosterTime(std::string text) {
  if (m_XPBoosterTimeText) m_XPBoosterTimeText->SetText(std::move(text));
}

void MainMenuUI::ShowXPBoosterInfo() {
  using Kestrune::Tumbleyard::UI::ScreenSlot;
  // Raised before the request, so that even an immediate answer finds the overlay up and takes it
  // down.
  ShowScreen(ScreenSlot::ConnectingOverlay);
  engine::Handle<MainMenuUI> self = this;
  ShownWallet::RefreshInventory([self](ShownWallet::ReturnCode) {
    // Done before the check on the screen, otherwise the overlay would stay up if the lobby had
    // gone in the meantime.
    HideScreen(ScreenSlot::ConnectingOverlay);
    if (!self) return;
    // Whatever the answer, the panel shows what the account record holds.
    Game::Instance().UpdateUIForInvetory(false);
    if (!self->m_XPBoosterPanel) return;
    self->m_XPBoosterPanel->SetActive(true);
    if (self->m_BoosterInfoScaleTween) {
      // Removes the action left by HideXPBoosterInfo, which could switch the panel off again as
      // the tween restarts.
      self->m_BoosterInfoScaleTween->SetOnRewind({});
      Kestrune::Tumbleyard::UI::RestartAnimation(*self->m_BoosterInfoScaleTween, "booster-info-scale");
    }
  });
}

void MainMenuUI::HideXPBoosterInfo() {
  if (!m_XPBoosterPanel) return;
  // Without a tween there is no rewind to wait for, so the panel goes at once.
  if (!m_BoosterInfoScaleTween) {
    m_XPBoosterPanel->SetActive(false);
    return;
  }
  engine::Handle<engine::GameObject> panel = m_XPBoosterPanel;
  // The panel stays active while the animation plays backwards and is switched off when the tween
  // is back at its start.
  m_BoosterInfoScaleTween->SetOnRewind([panel] {
    if (panel) panel->SetActive(false);
  });
  Kestrune::Tumbleyard::UI::PlayAnimationBackwards(*m_BoosterInfoScaleTween, "booster-info-scale");
}

}  // namespace app
