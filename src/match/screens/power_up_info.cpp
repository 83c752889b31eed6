/*
 * Writes each value to every widget bound for it and skips empty handles, so a list without
 * widgets simply shows nothing.
 */
#include "match/screens/power_up_info.h"

#include "toolkit/localization/vox_localization.h"

namespace Kestrune::Tumbleyard::UI {

using CorbelEngine::Localization::VoxLocalization;

void PowerUpInfo::SetLeft(std::int64_t left) {
  const std::string text = VoxLocalization::GetFormatedValueOf("left", left);
  for (const auto& label : _Left) {
    if (label) label->SetText(text);
  }
}

void PowerUpInfo::SetAmount(std::string amount) {
  // The text is not moved into a label, because the next label in the list needs it as well.
  for (const auto& label : _Amount) {
    if (label) label->SetText(amount);
  }
}

void PowerUpInfo::SetAvatarURL(std::string url) {
  for (const auto& avatar : _Avatars) {
    if (avatar) avatar->setImage(url);
  }
}

void PowerUpInfo::SetPlayerName(std::string name) {
  for (const auto& label : _Names) {
    if (label) label->SetText(name);
  }
}

}  // namespace Kestrune::Tumbleyard::UI
