/*
 * Fills one avatar picture and reports it when its toggle goes on.
 */
#include "app/menus/avatar_entry.h"

namespace app {

void AvatarEntry::SetData(std::string a_strAvatarURL, bool a_bIsSelected) {
  if (m_AvatarImage) m_AvatarImage->setImage(a_strAvatarURL);
  // Set without notifying, so filling isn't taken for a choice.
  if (m_AvatarToggle) m_AvatarToggle->SetIsOnWithoutNotify(a_bIsSelected);
  // Moved last, since setImage still reads it.
  _avatarURL = std::move(a_strAvatarURL);
}

void AvatarEntry::OnToggled(bool on) {
  if (on && _onChosen) _onChosen(*this);
}

}  // namespace app
