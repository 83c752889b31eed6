/*
 * Writes a medal's name, info and picture into its row, skipping absent widgets.
 */
#include "app/menus/medal_item_ui.h"

#include <utility>

#include "app/profile/medal_art.h"

namespace app {

void MedalItemUI::SetName(std::string name) {
  if (_name) _name->SetText(std::move(name));
}

void MedalItemUI::SetInfo(std::string info) {
  if (_info) _info->SetText(std::move(info));
}

void MedalItemUI::SetMedal(int medalIndex) {
  // Kept even when there is no figure, so Medal() still answers.
  _medalIndex = medalIndex;
  if (_medalSkeletonGraphic) ShowAnimatedMedal(*_medalSkeletonGraphic, medalIndex);
}

}  // namespace app
