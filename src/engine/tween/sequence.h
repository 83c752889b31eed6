#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace engine::tween {

// Tweens and callbacks laid out on one timeline and played as one tween. Nested tweens are driven by
// the sequence alone; a callback marks a moment of the forward play.
class Sequence final : public Tween {
 public:
  Sequence() : Tween(0) { SetEase(Ease::Linear); }

  // After everything so far, callbacks included.
  Sequence& Append(const TweenRef& tween);
  // At the start of the tween placed last.
  Sequence& Join(const TweenRef& tween);
  Sequence& Insert(float time, const TweenRef& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float time, Callback callback);

 protected:
  void Render(float progress, double loopTime, bool forward) override;
  void Restarted() override { cursor_ = -1; }

 private:
  struct Entry {
    double start = 0;
    TweenRef tween;
    Callback callback;
  };
  static double Span(const Tween& tween);
  void Add(Entry entry);
  void Sweep(double from, double to, bool forward);

  std::vector<Entry> entries_;
  double end_ = 0;
  double lastStart_ = 0;
  double cursor_ = -1;  // the last time rendered; before the start until the first render
};

}  // namespace engine::tween
