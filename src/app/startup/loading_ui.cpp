/*
 * Passes progress to a LoadingBar and paints its state on the slider and percentage label.
 * SetProgress redraws at once, while a target set through SetProgressAnimated shows only as
 * FixedUpdate steps the bar and a step reports a change.
 */
#include "app/startup/loading_ui.h"

#include <utility>

namespace app {

void LoadingUI::SetProgress(double value) {
  _bar.SetProgress(value);
  DrawBar();
}

std::string LoadingUI::ProgressLabel() const { return m_ProgressLabelText ? m_ProgressLabelText->Text() : ""; }

void LoadingUI::SetProgressLabel(std::string text) {
  if (m_ProgressLabelText) m_ProgressLabelText->SetText(std::move(text));
}

void LoadingUI::SetBGImage(std::string url) {
  if (m_BGImage) m_BGImage->setImage(std::move(url));
}

// Zero is applied before full, so with both flags set the bar ends at 1.
void LoadingUI::StopLoadingAnimation(bool bResetSliderToZero, bool bResetSliderToFull) {
  if (bResetSliderToZero) SetProgress(0);
  if (bResetSliderToFull) SetProgress(1);
}

void LoadingUI::Hide() {
  StopLoadingAnimation(false, true);
  Screen::Hide();
}

void LoadingUI::FixedUpdate() {
  if (_bar.Step()) DrawBar();
}

void LoadingUI::DrawBar() {
  if (m_ProgressSlider) m_ProgressSlider->SetValueWithoutNotify(static_cast<float>(_bar.Bar()));
  if (m_ProgressPercentText) m_ProgressPercentText->SetText(std::to_string(_bar.Percent()) + "%");
}

}  // namespace app
