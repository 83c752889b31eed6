/*
 * Fills one country row, skipping absent widgets; the toggle is set without notifying, so filling
 * does not count as a tap.
 */
#include "app/menus/country_entry.h"

#include <utility>

namespace app {

void CountryEntry::SetData(std::string a_strFlag, std::string a_strName, bool a_bSelected) {
  if (_countryName) _countryName->SetText(std::move(a_strName));
  if (_toggle) _toggle->SetIsOnWithoutNotify(a_bSelected);
  if (_Selected) _Selected->SetActive(a_bSelected);
  if (_countryFlag) _countryFlag->SetText(std::move(a_strFlag));
}

}  // namespace app
