#pragma once

#include <string_view>

#include "engine/core/engine.h"

namespace Kestrune::Tumbleyard::UI {

// Moves its object once, when it starts, by the offsets on a tall screen (see tall_screen.h), out of
// the way of what covers the top of such phones. Later changes of the screen are not followed.
class IPhoneXNotchPositioner : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "IPhoneXNotchPositioner";
  static void Describe(engine::TypeBuilder<IPhoneXNotchPositioner>& t) {
    t.Field("changeLocalPosition", &IPhoneXNotchPositioner::ChangeLocalPosition)
        .Field("topOffset", &IPhoneXNotchPositioner::TopOffset)
        .Field("leftOffset", &IPhoneXNotchPositioner::LeftOffset)
        .Field("checkForOtherAspect", &IPhoneXNotchPositioner::m_bCheckForOtherAspect);
  }

  void Start() override;

  // Its anchored place in its parent, rather than its place on the canvas.
  bool ChangeLocalPosition = false;
  float TopOffset = 0.234f;
  float LeftOffset = 0;
  // Off, the object never moves.
  bool m_bCheckForOtherAspect = false;
};

}  // namespace Kestrune::Tumbleyard::UI
