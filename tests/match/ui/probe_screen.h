#pragma once

#include <string_view>

#include "engine/core/runtime.h"
#include "engine/tween/tween_animation.h"
#include "match/ui/screen.h"

namespace match_testing {

// A screen of the common protocol, with an id, built from code: a panel that scales in and a
// blocker that fades, each over 0.2 s, played by their ids.
class ProbeScreen final : public Kestrune::Tumbleyard::UI::Screen {
 public:
  static constexpr std::string_view kTypeName = "ProbeScreen";
  static void Describe(engine::TypeBuilder<ProbeScreen>& t) { t.Base<Screen>("Screen"); }
  ProbeScreen() : Screen({.id = "probe", .transitionId = "transition-scale", .blockerFadeId = "blocker-fade"}) {}

  void OnBackButtonPressed() override { ++backPresses; }

  // Puts the screen and its parts under the parent; without animations when asked.
  static ProbeScreen& Make(engine::GameObject& parent, bool animated = true) {
    engine::Runtime& runtime = parent.GetRuntime();
    engine::GameObject& object = runtime.CreateObject("probe", &parent);
    engine::GameObject& blocker = runtime.CreateObject("blocker", &object);
    engine::GameObject& panel = runtime.CreateObject("panel", &object);
    blocker.SetActive(false);
    panel.SetActive(false);
    auto& screen = object.AddComponent<ProbeScreen>();
    screen.m_MainPanel = &panel;
    screen.m_BlockerImage = &blocker;
    if (animated) {
      screen.m_TransitionTween = &Animation(panel, engine::tween::TweenKind::Scale, "transition-scale");
      screen.m_BlockerFadeTween = &Animation(blocker, engine::tween::TweenKind::Scale, "blocker-fade");
    }
    return screen;
  }

  int backPresses = 0;

 private:
  static engine::tween::TweenAnimation& Animation(engine::GameObject& object, engine::tween::TweenKind kind,
                                                  std::string_view id) {
    auto& animation = object.AddComponent<engine::tween::TweenAnimation>();
    animation.kind = kind;
    animation.useFrom = true;
    animation.from = {0.5f, 0.5f, 1};
    animation.to = {1, 1, 1};
    animation.duration = 0.2f;
    animation.autoPlay = false;
    animation.id = std::string(id);
    return animation;
  }
};

}  // namespace match_testing
