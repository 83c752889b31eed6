/*
 * Switches the labels' whole objects, the off label opposite to the on label; unset labels are
 * skipped.
 */
#include "match/widgets/toggle_effect.h"

namespace Kestrune::Tumbleyard::UI {

void ToggleEffect::OnToggleValueChanged() {
  if (!m_toggle) return;
  const bool on = m_toggle->IsOn();
  if (m_LabelOn) m_LabelOn->Owner().SetActive(on);
  if (m_LabelOff) m_LabelOff->Owner().SetActive(!on);
}

}  // namespace Kestrune::Tumbleyard::UI
