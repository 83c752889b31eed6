#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/tween_animation.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "match/ui/screen.h"

namespace app {

// Five stars to rate the game. It opens with four lit and a hint that they can be tapped; a tap
// lights the stars up to the one tapped and closes the dialog half a second later. Four or five
// stars count as liking the game.
class RatingDialog : public Kestrune::Tumbleyard::UI::Screen {
 public:
  using RateAction = std::function<void(bool takeToStore)>;
  static constexpr std::string_view kTypeName = "RatingDialog";
  static void Describe(engine::TypeBuilder<RatingDialog>& t) {
    t.Base<Screen>("Screen")
        .Required("messageText", &RatingDialog::m_MessageText)
        .Required("title", &RatingDialog::m_Title)
        .Required("toggles", &RatingDialog::m_Toggles)
        .Required("starAnimated", &RatingDialog::m_RatingStarAnimated)
        .Required("starTween", &RatingDialog::m_RatingStarTween)
        .Handler("OnRatingToggleSwitched", &RatingDialog::OnRatingToggleSwitched)
        .Handler("OnActionButtonClicked", &RatingDialog::OnActionButtonClicked);
  }

  static constexpr double kCloseDelaySeconds = 0.5;

  RatingDialog()
      : Screen({.id = "rating-dialog", .transitionId = "transition-scale", .blockerFadeId = "blocker-fade"}) {}
  void OnDestroy() override;
  void Show() override;
  void OnBackButtonPressed() override { Hide(); }

  void SetTitle(std::string text);
  void SetMessage(std::string text);
  std::string Title() const { return m_Title ? m_Title->Text() : ""; }
  void SetOnRate(RateAction action) { OnRate = std::move(action); }
  int LitStars() const;

  // A star changed; the star tapped is the one whose state differs from what the dialog last set.
  void OnRatingToggleSwitched(bool /*on*/);
  void OnActionButtonClicked() { WaitInteractAndHide(); }
  void WaitInteractAndHide();

 private:
  void LightStars(int count);
  void SetStarsInteractable(bool interactable);

  engine::Handle<engine::ui::Label> m_MessageText;
  engine::Handle<engine::ui::Label> m_Title;
  std::vector<engine::Handle<engine::ui::Toggle>> m_Toggles;
  engine::Handle<engine::GameObject> m_RatingStarAnimated;
  engine::Handle<engine::tween::TweenAnimation> m_RatingStarTween;
  std::vector<bool> _lit;
  bool m_InToggleSwitch = false;
  std::int64_t _closeTimer = -1;
  RateAction OnRate;
};

}  // namespace app
