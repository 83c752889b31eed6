/*
 * Connects the friends screen's rows, panels and buttons. The rows do the list work and report
 * clicks back here, where they are passed on to the registered callbacks with the row's player ID.
 */
#include "app/lobby/friends_screen_ui.h"

#include "services/account/account_manager.h"

namespace app {

using Kestrune::ToolBox::Accounts::AccountManager;
using Kestrune::ToolBox::Accounts::AccountType;
using Kestrune::Tumbleyard::UI::InvokeIfSet;

void FriendsScreenUI::Awake() {
  Screen::Awake();
  _rows.Attach(
      {m_FriendItemPrefab.Get(), m_FriendItemParent.Get(), m_FriendEntriesPanel.Get(), m_NoFriendsText.Get(),
       m_SearchInputField.Get()},
      [this](FriendItemUI& row) { OnChallengeButtonClicked(row); },
      [this](FriendItemUI& row) { OnFriendAvatarClicked(row); });
}

void FriendsScreenUI::Show() {
  Screen::Show();
  _rows.ReplayEntrance();
  // The account type is read at each Show, so a sign-in made meanwhile changes the panel at the
  // next opening.
  const bool social = AccountManager::LocalPlayer().GetAccountType() == AccountType::FACEBOOK;
  if (m_PanelOnline) m_PanelOnline->SetActive(social);
  if (m_PanelOffline) m_PanelOffline->SetActive(!social);
}

bool FriendsScreenUI::AddFriendItem(const std::string& friendId) {
  // When the rows do not add the friend, both buttons stay as they were.
  if (!_rows.AddFriendItem(friendId)) return false;
  SetShowAddButton(true);
  SetShowInviteFriendButton(false);
  return true;
}

void FriendsScreenUI::ShowNoFriends() {
  _rows.ShowNoFriends();
  SetShowAddButton(false);
  SetShowInviteFriendButton(true);
}

void FriendsScreenUI::SetShowAddButton(bool shown) {
  if (m_AddButton) m_AddButton->SetActive(shown);
}

void FriendsScreenUI::SetShowInviteFriendButton(bool shown) {
  if (m_InviteFriendButton) m_InviteFriendButton->SetActive(shown);
}

void FriendsScreenUI::OnChallengeButtonClicked(FriendItemUI& row) {
  InvokeIfSet(OnChallengeButtonClickedCallback, row.PlayerID());
}

void FriendsScreenUI::OnFriendAvatarClicked(FriendItemUI& row) {
  // The flag is false for a friend, where MainMenuUI passes true with the local player's ID.
  InvokeIfSet(OnFriendAvatarClickedCallback, false, row.PlayerID());
}

void FriendsScreenUI::OnFacebookLoginButtonClicked() { InvokeIfSet(OnFacebookLoginButtonClickedCallback); }

void FriendsScreenUI::OnAddButtonClicked() { InvokeIfSet(OnAddButtonClickedCallback); }

}  // namespace app
