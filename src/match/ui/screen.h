#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/tween/tween_animation.h"
#include "match/ui/ui_base.h"

namespace Kestrune::Tumbleyard::UI {

// When the blocker behind a screen comes on, relative to its panel.
enum class BlockerOrder : std::uint8_t {
  BeforePanel,
  AfterPanel,
  // Both objects on first, then both animations.
  Together,
};

// How one screen class varies the common show and hide protocol.
struct ScreenStyle {
  // The id the analytics know the screen by. A screen without one reports nothing and keeps no
  // show time.
  std::string_view id{};
  // The ids its animations are played by; an empty id plays the animation component as a whole.
  std::string_view transitionId{};
  std::string_view blockerFadeId{};
  BlockerOrder blockerOrder = BlockerOrder::BeforePanel;
};

// The common part of a screen: a main panel that is active while the screen is shown, the panel's
// transition animation (played forward to show, backwards to hide), and an optional blocker with its
// own fade that covers what lies behind. A derived screen names its style, declares its own fields
// and handlers after these, and adds its further steps around Show() and Hide().
//
// A screen stays shown (IsShown) through its closing animation, and leaves the back-key list at once.
//
// A screen is a template in assets/scenes/screens/ and a component such as
//
//   class RulesUI : public Screen {
//    public:
//     static constexpr std::string_view kTypeName = "RulesUI";
//     static void Describe(engine::TypeBuilder<RulesUI>& t) {
//       t.Base<Screen>("Screen").Handler("OnClickClose", &RulesUI::OnClickClose);
//     }
//     RulesUI() : Screen({.id = "rules"}) {}
//     void SetOnClickCloseCallback(Action callback) { onClickClose_ = std::move(callback); }
//     void OnClickClose() { InvokeIfSet(onClickClose_); }
//    private:
//     Action onClickClose_;
//   };
//
// whose buttons the template binds with onClick="#rules:RulesUI.OnClickClose" (kit/button takes it).
class Screen : public UIBase {
 public:
  static constexpr std::string_view kTypeName = "Screen";
  static void Describe(engine::TypeBuilder<Screen>& t) {
    t.Base<UIBase>("UIBase")
        .Required("mainPanel", &Screen::m_MainPanel)
        .Field("transition", &Screen::m_TransitionTween)
        .Field("blocker", &Screen::m_BlockerImage)
        .Field("blockerFade", &Screen::m_BlockerFadeTween);
  }

  bool IsShown() const override { return m_MainPanel && m_MainPanel->ActiveSelf(); }
  bool IsHiding() const override { return hiding_ && IsShown(); }
  void Show() override;
  void Hide() override;
  using UIBase::Hide;

  // Readies every animation below the screen, so that animations played by id reach them all from
  // the first show on.
  void Awake() override;

  const ScreenStyle& Style() const { return style_; }
  // The game clock when the screen was last shown, in seconds.
  float StartShowTime() const { return _StartShowTime; }

 protected:
  explicit Screen(ScreenStyle style) : style_(style) {}

  // Runs when the closing animation has rewound and the panel has gone off.
  virtual void OnPanelClosed() {}

  // The pieces of the protocol, for screens that order them their own way.
  void ShowBlocker();
  void ShowPanel();
  void HideBlocker();
  void HidePanel();
  void MarkShown();
  void ReportTimeSpent() const;

  engine::Handle<engine::GameObject> m_MainPanel;
  engine::Handle<engine::tween::TweenAnimation> m_TransitionTween;
  engine::Handle<engine::GameObject> m_BlockerImage;
  engine::Handle<engine::tween::TweenAnimation> m_BlockerFadeTween;

 private:
  ScreenStyle style_;
  float _StartShowTime = 0;
  bool hiding_ = false;
};

// Plays an animation forward from its start, or backwards to it, by id or as a whole.
void RestartAnimation(engine::tween::TweenAnimation& animation, std::string_view id);
void PlayAnimationBackwards(engine::tween::TweenAnimation& animation, std::string_view id);

}  // namespace Kestrune::Tumbleyard::UI
