/*
 * Writes one shop row's values into whichever widgets it has, hiding a label or badge when its
 * value leaves nothing to show.
 */
#include "app/shop/iap_item_ui.h"

#include "toolkit/localization/vox_localization.h"

namespace app {

void IAPItemUI::SetIconURL(std::string url) {
  if (m_Icon) m_Icon->setImage(std::move(url));
}

void IAPItemUI::SetOldValue(std::string text) {
  if (!m_OldValueText) return;
  // The emptiness test has to come before the move, which may leave the text empty.
  m_OldValueText->Owner().SetActive(!text.empty());
  m_OldValueText->SetText(std::move(text));
}

void IAPItemUI::SetTag(std::string text) {
  if (m_TagBG) m_TagBG->SetActive(!text.empty());
  SetTextOf(m_TagText, std::move(text));
}

void IAPItemUI::SetMultiplier(std::int64_t percent) {
  _multiplier = percent;
  if (m_MultiplierBG) m_MultiplierBG->SetActive(percent > 0);
  SetTextOf(m_MultiplierText, CorbelEngine::Localization::VoxLocalization::GetFormatedValueOf("multiplier_percent",
                                                                                              std::to_string(percent)));
}

}  // namespace app
