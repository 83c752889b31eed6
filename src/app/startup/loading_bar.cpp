/*
 * Keeps a bar and its clamped target; the setters move the target, and Step raises the bar.
 */
#include "app/startup/loading_bar.h"

#include <algorithm>
#include <cmath>

namespace app {

void LoadingBar::SetProgress(double value) {
  _target = std::clamp(value, 0.0, 1.0);
  if (_target == 0.0 || _target == 1.0) _bar = _target;
}

void LoadingBar::SetProgressAnimated(double value) { _target = std::clamp(value, 0.0, 1.0); }

// Rounds, because 0.29 * 100 lands just under 29.
int LoadingBar::Percent() const { return static_cast<int>(std::lround(_bar * 100)); }

bool LoadingBar::Step() {
  if (_bar >= _target) return false;
  _bar = std::min(_bar + kStep, 1.0);
  return true;
}

}  // namespace app
