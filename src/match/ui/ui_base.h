#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/engine.h"

namespace Kestrune::Tumbleyard::UI {

// What screens hand out to their owners: a callback that is invoked only when one is set.
using Action = std::function<void()>;

template <class... Args>
void InvokeIfSet(const std::function<void(Args...)>& callback, std::type_identity_t<Args>... args) {
  if (!callback) return;
  std::function<void(Args...)> call = callback;  // the callback may replace or destroy itself
  call(std::forward<Args>(args)...);
}

// The base of every screen. A screen holds no game logic: it shows what its owner sets and reports
// its buttons through callback properties named after them (`OnClickPlayCallback`), which the
// application or the match installs.
class UIBase : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "UIBase";
  static void Describe(engine::TypeBuilder<UIBase>& /*type*/) {}

  virtual bool IsShown() const = 0;
  // Put away while its closing still plays: still shown, but a show must bring it back.
  virtual bool IsHiding() const { return false; }
  virtual void Show() {}
  virtual void Hide() {}
  virtual void Hide(Action /*onHideComplete*/) {}
  virtual void OnBackButtonPressed() {}

  // Plays a sound key through the application, once.
  static void PlaySound(std::string_view key);
};

}  // namespace Kestrune::Tumbleyard::UI
