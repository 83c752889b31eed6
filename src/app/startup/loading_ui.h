#pragma once

#include <string>
#include <string_view>

#include "app/startup/loading_bar.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "match/ui/screen.h"
#include "match/widgets/image_loading_ui.h"

namespace app {

// The loading screen of the start-up: a bar that climbs towards its target once per physics step,
// its percentage and the step being taken. A hidden loading screen always ends full.
class LoadingUI : public Kestrune::Tumbleyard::UI::Screen {
 public:
  static constexpr std::string_view kTypeName = "LoadingUI";
  static void Describe(engine::TypeBuilder<LoadingUI>& t) {
    t.Base<Screen>("Screen")
        .Field("bgImage", &LoadingUI::m_BGImage)
        .Required("progressSlider", &LoadingUI::m_ProgressSlider)
        .Required("progressPercentText", &LoadingUI::m_ProgressPercentText)
        .Required("progressLabelText", &LoadingUI::m_ProgressLabelText);
  }

  LoadingUI() : Screen({.id = "loading", .transitionId = "transition-fade"}) {}

  void SetProgress(double value);
  double ProgressAnimated() const { return _bar.ProgressAnimated(); }
  void SetProgressAnimated(double value) { _bar.SetProgressAnimated(value); }
  std::string ProgressLabel() const;
  void SetProgressLabel(std::string text);
  void SetBGImage(std::string url);
  void StopLoadingAnimation(bool bResetSliderToZero, bool bResetSliderToFull);
  const LoadingBar& Bar() const { return _bar; }

  void Hide() override;
  using Screen::Hide;
  void FixedUpdate() override;

 private:
  void DrawBar();

  engine::Handle<Kestrune::Tumbleyard::UI::ImageLoadingUI> m_BGImage;
  engine::Handle<engine::ui::Slider> m_ProgressSlider;
  engine::Handle<engine::ui::Label> m_ProgressPercentText;
  engine::Handle<engine::ui::Label> m_ProgressLabelText;
  LoadingBar _bar;
};

}  // namespace app
