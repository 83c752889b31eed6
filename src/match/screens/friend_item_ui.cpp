/*
 * Pushes a friend's details into the row's widgets, skipping absent ones, and hands button clicks
 * to the stored callbacks with the row itself as argument.
 */
#include "match/screens/friend_item_ui.h"

#include "match/ui/ui_base.h"

namespace Kestrune::Tumbleyard::UI {

void FriendItemUI::SetAvatarURL(std::string url) {
  if (m_Avatar) m_Avatar->setImage(std::move(url));
}

std::string FriendItemUI::Name() const { return m_NameText ? m_NameText->Text() : std::string(); }

void FriendItemUI::SetName(std::string name) {
  if (m_NameText) m_NameText->SetText(std::move(name));
}

void FriendItemUI::SetStatus(std::string status) {
  if (m_StatusText) m_StatusText->SetText(std::move(status));
}

// Replaces both callbacks at once, so a reused row reports only to its latest holder.
void FriendItemUI::SetHandlers(RowCallback onAction, RowCallback onAvatar) {
  _onAction = std::move(onAction);
  _onAvatar = std::move(onAvatar);
}

void FriendItemUI::OnClickAction() { InvokeIfSet(_onAction, *this); }

void FriendItemUI::OnClickAvatar() { InvokeIfSet(_onAvatar, *this); }

}  // namespace Kestrune::Tumbleyard::UI
