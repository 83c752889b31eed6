#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/core/engine.h"
#include "match/widgets/incrementer_data.h"

namespace Kestrune::Tumbleyard::UI {

template <class V>
concept Countable = std::same_as<V, std::int64_t> || std::same_as<V, float>;

// Counts a number from a start to an end value over a time, handing every value to a callback once
// per frame, ending with the end value itself unless the continuation test stopped it first. One per
// device, made on first use; every count runs on its own and ends with the instance's object.
class SmoothIncrementer : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SmoothIncrementer";
  static void Describe(engine::TypeBuilder<SmoothIncrementer>& t) {
    t.Field("defaultSmoothingTime", &SmoothIncrementer::m_defaultSmoothingTime);
  }

  using ShouldContinue = std::function<bool()>;

  // The value type comes from the start value: std::int64_t or float.
  template <Countable V>
  static void Do(std::type_identity_t<std::function<void(V)>> a_OnChanged, V a_iStart, std::type_identity_t<V> a_iEnd,
                 ShouldContinue a_shouldContinue = {}) {
    SmoothIncrementer& instance = Instance();
    instance.Count(Data<V>(a_iStart, a_iEnd), instance.m_defaultSmoothingTime, std::move(a_OnChanged),
                   std::move(a_shouldContinue));
  }
  template <Countable V>
  static void Do(std::type_identity_t<std::function<void(V)>> a_OnChanged, V a_iStart, std::type_identity_t<V> a_iEnd,
                 float a_fDuration, ShouldContinue a_shouldContinue = {}) {
    Instance().Count(Data<V>(a_iStart, a_iEnd), a_fDuration, std::move(a_OnChanged), std::move(a_shouldContinue));
  }

  static SmoothIncrementer& Instance();

  float DefaultSmoothingTime() const { return m_defaultSmoothingTime; }
  void SetDefaultSmoothingTime(float seconds) { m_defaultSmoothingTime = seconds; }

  void Awake() override;

 private:
  template <class V>
  using Data = std::conditional_t<std::is_same_v<V, float>, FloatIncrementer, LongIncrementer>;

  template <class D, class V>
  void Count(D data, float duration, std::function<void(V)> onChanged, ShouldContinue shouldContinue) {
    StartRoutine(Run<D, V>(std::move(data), duration, std::move(onChanged), std::move(shouldContinue)));
  }
  template <class D, class V>
  engine::Routine Run(D data, float duration, std::function<void(V)> onChanged, ShouldContinue shouldContinue);

  float m_defaultSmoothingTime = 1.0f;
};

template <class D, class V>
engine::Routine SmoothIncrementer::Run(D data, float duration, std::function<void(V)> onChanged,
                                       ShouldContinue shouldContinue) {
  // A negative time is taken as none: the count jumps to its end.
  const float span = std::max(duration, 0.0f);
  float elapsed = 0;
  while (true) {
    if (shouldContinue && !shouldContinue()) co_return;
    const float t = span == 0 ? 1.0f : elapsed / span;
    onChanged(data.Lerp(t));
    if (t >= 1) co_return;
    elapsed = std::clamp(elapsed + GetRuntime().GetTime().deltaTime, 0.0f, span);
    co_await engine::EndOfFrame();
  }
}

}  // namespace Kestrune::Tumbleyard::UI
