#pragma once

#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/slider.h"

namespace CorbelEngine {

// Binds two sliders of a settings panel to the toolkit sound manager's volumes.
class SoundManagerUI : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SoundManagerUI";
  static void Describe(engine::TypeBuilder<SoundManagerUI>& t) {
    t.Field("musicSlider", &SoundManagerUI::musicSlider).Field("effectSlider", &SoundManagerUI::effectSlider);
  }

  void Start() override;

 private:
  engine::Handle<engine::ui::Slider> musicSlider;
  engine::Handle<engine::ui::Slider> effectSlider;
  std::vector<engine::Subscription> listeners_;
};

}  // namespace CorbelEngine
