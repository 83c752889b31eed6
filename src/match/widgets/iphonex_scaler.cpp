/*
 * Rescales an object once on tall screens.
 */
#include "match/widgets/iphonex_scaler.h"

#include "match/widgets/tall_screen.h"

namespace Kestrune::Tumbleyard::UI {

void IPhoneXScaler::Start() {
  if (m_biPhoneXOnly || !IsTallScreen(GetRuntime())) return;
  // One non-zero component is enough: (0, 1, 1) counts as set.
  const bool tallScaleSet = m_1Point9Scale != glm::vec3(0, 0, 0);
  Owner().Rect().SetLocalScale(tallScaleSet ? m_1Point9Scale : m_iPhoneXScale);
}

}  // namespace Kestrune::Tumbleyard::UI
