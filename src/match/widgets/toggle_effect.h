#pragma once

#include <string_view>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace Kestrune::Tumbleyard::UI {

// Shows one of two labels by a toggle's state: the scene binds OnToggleValueChanged to the toggle's
// change event, and it also runs once when the component starts. A tile that only marks its on state
// names no off label.
class ToggleEffect : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ToggleEffect";
  static void Describe(engine::TypeBuilder<ToggleEffect>& t) {
    t.Required("toggle", &ToggleEffect::m_toggle)
        .Required("labelOn", &ToggleEffect::m_LabelOn)
        .Field("labelOff", &ToggleEffect::m_LabelOff)
        .Handler("OnToggleValueChanged", &ToggleEffect::OnToggleValueChanged);
  }

  void OnToggleValueChanged();
  void Start() override { OnToggleValueChanged(); }

 private:
  engine::Handle<engine::ui::Toggle> m_toggle;
  engine::Handle<engine::ui::Label> m_LabelOn;
  engine::Handle<engine::ui::Label> m_LabelOff;
};

}  // namespace Kestrune::Tumbleyard::UI
