#pragma once

namespace app {

// The loading bar's motion: it climbs towards its target by a fixed step per physics step and never
// walks back; only an explicit zero puts it down again.
class LoadingBar {
 public:
  static constexpr double kStep = 0.02;

  // The target, clamped; 0 and 1 also put the bar there at once.
  void SetProgress(double value);
  // The target alone, clamped; the bar walks to it.
  void SetProgressAnimated(double value);
  double ProgressAnimated() const { return _target; }
  double Bar() const { return _bar; }
  int Percent() const;
  // One physics step; true when the bar moved.
  bool Step();

 private:
  double _target = 0;
  double _bar = 0;
};

}  // namespace app
