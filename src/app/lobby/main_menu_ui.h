/*
 * Declares the lobby screen as bound widgets, setters that fill them and click handlers that pass
 * taps on. Describe ties text names to the handles and the handlers. A button's tap enters through
 * a handler such as OnClickPlayOnline, which runs the callback stored by the matching setter, or
 * does nothing when none is stored. The level, the coins and the gems each run through a
 * BalanceCounter of their own, while the progress fraction sits in a shared float that a running
 * slide can hold. The getters written out here read from those counters and from the widgets, so
 * the screen keeps few copies of what it shows.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/lobby/balance_counter.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "match/ui/screen.h"
#include "match/widgets/image_loading_ui.h"

namespace app {

// The lobby: who the player is (avatar, name, level and medal), the coins and gems, and a button for
// each way to play. It only shows; what its buttons do is installed by the application controller.
class MainMenuUI : public Kestrune::Tumbleyard::UI::Screen {
 public:
  using Action = Kestrune::Tumbleyard::UI::Action;
  static constexpr std::string_view kTypeName = "MainMenuUI";
  // The strings are names of their own, apart from the C++ ones: "boosterInfoScale" stands for
  // m_BoosterInfoScaleTween. A member can be renamed without touching its string, but a changed
  // string no longer matches whatever refers to it. A new button needs its Handler entry here as
  // well as the method and the callback setter.
  static void Describe(engine::TypeBuilder<MainMenuUI>& t) {
    t.Base<Screen>("Screen")
        .Field("bgImage", &MainMenuUI::m_BGImage)
        .Field("avatar", &MainMenuUI::m_Avatar)
        .Required("nameText", &MainMenuUI::m_NameText)
        .Required("levelText", &MainMenuUI::m_LevelText)
        .Field("progress", &MainMenuUI::m_ProgressSlider)
        .Field("medal", &MainMenuUI::m_Medal)
        .Required("coinBalance", &MainMenuUI::m_CoinBalance)
        .Required("gemBalance", &MainMenuUI::m_GemBalance)
        .Handler("OnClickPlayOnline", &MainMenuUI::OnClickPlayOnline)
        .Handler("OnClickPlayPrivate", &MainMenuUI::OnClickPlayPrivate)
        .Handler("OnClickPlayLocal", &MainMenuUI::OnClickPlayLocal)
        .Handler("OnClickPlayOffline", &MainMenuUI::OnClickPlayOffline)
        .Handler("OnBuddiesButtonClicked", &MainMenuUI::OnBuddiesButtonClicked)
        .Handler("OnClickBuyCoins", &MainMenuUI::OnClickBuyCoins)
        .Handler("OnClickBuyGems", &MainMenuUI::OnClickBuyGems)
        .Handler("OnClickDailyBonus", &MainMenuUI::OnClickDailyBonus)
        .Field("xpBoostIcon", &MainMenuUI::m_XPBoostIcon)
        .Field("xpBoosterPanel", &MainMenuUI::m_XPBoosterPanel)
        .Field("boosterInfoScale", &MainMenuUI::m_BoosterInfoScaleTween)
        .Field("xpBoosterActiveText", &MainMenuUI::m_XPBoosterActiveText)
        .Field("xpBoosterTimeText", &MainMenuUI::m_XPBoosterTimeText)
        .Handler("ShowXPBoosterInfo", &MainMenuUI::ShowXPBoosterInfo)
        .Handler("HideXPBoosterInfo", &MainMenuUI::HideXPBoosterInfo)
        .Handler("OnClickBuyXPBooster", &MainMenuUI::OnClickBuyXPBooster)
        .Handler("OnClickPlayerProfile", &MainMenuUI::OnClickPlayerProfile)
        .Handler("OnClickCharSelect", &MainMenuUI::OnClickCharSelect)
        .Handler("OnClickLeague", &MainMenuUI::OnClickLeague)
        .Handler("OnClickFreeCoins", &MainMenuUI::OnClickFreeCoins)
        .Handler("OnClickSettings", &MainMenuUI::OnClickSettings);
  }

  MainMenuUI() : Screen({.id = "main-menu", .transitionId = "transition-fade"}) {}
  void Awake() override;

  void SetBGImage(std::string url);
  void SetPlayerAvatarURL(std::string url);
  // Gives an empty text when no avatar widget is bound, so a caller can't tell a missing widget
  // from a picture without a URL.
  std::string PlayerAvatarURL() const { return m_Avatar ? m_Avatar->URL() : ""; }
  std::string PlayerName() const;
  void SetPlayerName(std::string name);
  // The medal picture of the player's level, lowest first.
  void SetMedal(int medalIndex);
  // Reads -1 until a medal has been recorded, so test it before using it as an index.
  int Medal() const { return _medalIndex; }
  // A smooth change counts up to the level, or slides the bar to the fraction; a newer request stops an
  // older one.
  void SetPlayerLevel(int level, bool smooth = false);
  // Reads the counter's target, not the digits on the label: during a smooth change from level 3
  // to 5 this is already 5.
  std::int64_t CurrentLevel() const { return currentLevel.Target(); }
  void SetLevelProgress(float fraction, bool smooth = false);
  float LevelProgress() const;
  // A smooth change counts up to the amount; the action runs once the label shows it, unless a newer
  // request came first.
  void SetCoinBalance(std::int64_t coins, bool smooth = false, BalanceCounter::Done onComplete = {});
  // Same rules as for the coins, but on a separate counter, so a gem request does not stop coins
  // that are still counting.
  void SetGemBalance(std::int64_t gems, bool smooth = false, BalanceCounter::Done onComplete = {});
  // The amount last asked for. Use this for comparisons and sums, since the label may still be on
  // its way: in a smooth change from 100 to 250 it gives 250 while CoinText can lag behind.
  std::int64_t CurrentCoinBalance() const { return currentCoinBalance.Target(); }
  std::int64_t CurrentGemBalance() const { return currentGemBalance.Target(); }
  // The text the counter holds for display, which is meant for showing and not for arithmetic.
  std::string CoinText() const { return currentCoinBalance.Text(); }
  std::string GemText() const { return currentGemBalance.Text(); }

  // One callback is kept per button: a second call replaces the first, and passing an empty Action
  // leaves the button without effect. The callback is stored in the screen, so whatever it
  // captures must stay valid for as long as it can be tapped.
  void SetOnPlayOnlineCallback(Action callback) { OnPlayOnlineCallback = std::move(callback); }
  void SetOnPlayPrivateCallback(Action callback) { OnPlayPrivateCallback = std::move(callback); }
  void SetOnPlayLocalCallback(Action callback) { OnPlayLocalCallback = std::move(callback); }
  void SetOnPlayOfflineCallback(Action callback) { OnPlayOfflineCallback = std::move(callback); }
  // InvokeIfSet makes a tap harmless before the controller has installed its action.
  void OnClickPlayOnline() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnPlayOnlineCallback); }
  void OnClickPlayPrivate() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnPlayPrivateCallback); }
  void OnClickPlayLocal() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnPlayLocalCallback); }
  void OnClickPlayOffline() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnPlayOfflineCallback); }
  void SetOnBuddiesButtonClickedCallback(Action callback) { OnBuddiesButtonClickedCallback = std::move(callback); }
  void OnBuddiesButtonClicked() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnBuddiesButtonClickedCallback); }

  // The shop's "+" buttons beside the balances, and the lucky spin.
  void SetOnBuyCoinsButtonClickedCallback(Action callback) { OnBuyCoinsButtonClickedCallback = std::move(callback); }
  void SetOnBuyGemsButtonClickedCallback(Action callback) { OnBuyGemsButtonClickedCallback = std::move(callback); }
  void SetOnDailyBonusButtonClickedCallback(Action callback) {
    OnDailyBonusButtonClickedCallback = std::move(callback);
  }
  void OnClickBuyCoins() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnBuyCoinsButtonClickedCallback); }
  void OnClickBuyGems() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnBuyGemsButtonClickedCallback); }
  void OnClickDailyBonus() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnDailyBonusButtonClickedCallback); }

  // The experience booster: its icon shows while one is held; a tap on it opens its panel with the
  // time left, after the inventory is read again.
  void SetXPBoostURL(std::string url);
  void ShowXPBoostWithoutPicture();
  // The icon's own active flag is the state. No separate bool is kept that could fall out of step
  // with it, and an unbound icon counts as not shown.
  bool XPBoostShown() const { return m_XPBoostIcon && m_XPBoostIcon->Owner().ActiveSelf(); }
  // Read back from the label, so without a bound label the answer is empty whatever was set
  // before.
  std::string XPBoosterActiveText() const { return m_XPBoosterActiveText ? m_XPBoosterActiveText->Text() : ""; }
  void SetXPBoosterActiveText(std::string text);
  std::string XPBoosterTime() const { return m_XPBoosterTimeText ? m_XPBoosterTimeText->Text() : ""; }
  void SetXPBoosterTime(std::string text);
  void ShowXPBoosterInfo();
  void HideXPBoosterInfo();
  // Reads the flag of the panel object directly; unlike the icon, the panel is bound as a
  // GameObject and needs no Owner().
  bool XPBoosterInfoShown() const { return m_XPBoosterPanel && m_XPBoosterPanel->ActiveSelf(); }
  void SetOnBuyXPBoosterClickedCallback(Action callback) { OnBuyXPBoosterClickedCallback = std::move(callback); }
  void OnClickBuyXPBooster() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnBuyXPBoosterClickedCallback); }

  // Who the player is and the lobby's feature buttons.
  using ProfileAction = std::function<void(bool isLocalPlayer, const std::string& playerId)>;
  // This callback differs from the others: it is told whether the player is the local one and
  // which id to show, so it can't share the plain Action type or InvokeIfSet with no arguments.
  void SetOnPlayerProfileButtonClickedCallback(ProfileAction callback) {
    OnPlayerProfileButtonClickedCallback = std::move(callback);
  }
  void SetOnCharSelectButtonClickedCallback(Action callback) {
    OnCharSelectButtonClickedCallback = std::move(callback);
  }
  void SetOnLeagueButtonClickedCallback(Action callback) { OnLeagueButtonClickedCallback = std::move(callback); }
  void SetOnFreeCoinsButtonClickedCallback(Action callback) { OnFreeCoinsButtonClickedCallback = std::move(callback); }
  void SetOnSettingsButtonClickedCallback(Action callback) { OnSettingsButtonClickedCallback = std::move(callback); }
  // Defined out of line, as it has to supply the two arguments of ProfileAction and can't simply
  // forward the tap.
  void OnClickPlayerProfile();
  void OnClickCharSelect() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnCharSelectButtonClickedCallback); }
  void OnClickLeague() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnLeagueButtonClickedCallback); }
  void OnClickFreeCoins() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnFreeCoinsButtonClickedCallback); }
  void OnClickSettings() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnSettingsButtonClickedCallback); }

 private:
  // The handles are bound through the names in Describe and can be empty, which is why the getters
  // above test them before reaching through. Code that uses a new handle should test it in the
  // same way.
  engine::Handle<Kestrune::Tumbleyard::UI::ImageLoadingUI> m_BGImage;
  engine::Handle<Kestrune::Tumbleyard::UI::ImageLoadingUI> m_Avatar;
  engine::Handle<engine::ui::Label> m_NameText;
  engine::Handle<engine::ui::Label> m_LevelText;
  engine::Handle<engine::ui::Slider> m_ProgressSlider;
  engine::Handle<engine::ui::Image> m_Medal;
  engine::Handle<engine::ui::Label> m_CoinBalance;
  engine::Handle<engine::ui::Label> m_GemBalance;
  engine::Handle<Kestrune::Tumbleyard::UI::ImageLoadingUI> m_XPBoostIcon;
  engine::Handle<engine::GameObject> m_XPBoosterPanel;
  engine::Handle<engine::tween::TweenAnimation> m_BoosterInfoScaleTween;
  engine::Handle<engine::ui::Label> m_XPBoosterActiveText;
  engine::Handle<engine::ui::Label> m_XPBoosterTimeText;
  // Level, coins and gems have one counter each, so a newer request replaces only the count of its
  // own kind.
  BalanceCounter currentLevel;
  // Shared with a running slide, which may outlive a request by a frame.
  std::shared_ptr<float> currentLevelProgress = std::make_shared<float>(0.0f);
  BalanceCounter currentCoinBalance;
  BalanceCounter currentGemBalance;
  // -1 means no medal yet; indexes of real medals start at the lowest level's picture.
  int _medalIndex = -1;
  // The callbacks start out empty and are filled by the SetOn methods above; an empty one is a
  // valid state, not an error.
  Action OnPlayOnlineCallback;
  Action OnPlayPrivateCallback;
  Action OnPlayLocalCallback;
  Action OnPlayOfflineCallback;
  Action OnBuddiesButtonClickedCallback;
  Action OnBuyCoinsButtonClickedCallback;
  Action OnBuyGemsButtonClickedCallback;
  Action OnDailyBonusButtonClickedCallback;
  Action OnBuyXPBoosterClickedCallback;
  ProfileAction OnPlayerProfileButtonClickedCallback;
  Action OnCharSelectButtonClickedCallback;
  Action OnLeagueButtonClickedCallback;
  Action OnFreeCoinsButtonClickedCallback;
  Action OnSettingsButtonClickedCallback;
};

}  // namespace app
