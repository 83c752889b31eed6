/*
 * Shifts an object once on tall screens.
 */
#include "match/widgets/iphonex_notch_positioner.h"

#include "match/widgets/tall_screen.h"

namespace Kestrune::Tumbleyard::UI {

void IPhoneXNotchPositioner::Start() {
  if (!m_bCheckForOtherAspect || !IsTallScreen(GetRuntime())) return;
  const glm::vec2 offset{LeftOffset, TopOffset};
  engine::RectTransform& rect = Owner().Rect();
  // The offsets are subtracted: with the defaults, a y of 5 becomes 4.766 and x stays.
  if (ChangeLocalPosition) {
    rect.SetAnchoredPosition(rect.AnchoredPosition() - offset);
  } else {
    rect.SetPosition(rect.Position() - offset);
  }
}

}  // namespace Kestrune::Tumbleyard::UI
