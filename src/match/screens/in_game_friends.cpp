/*
 * Hands the popup's scene objects to its row helper on waking, then turns taps on a row's invite
 * button or avatar into the callbacks installed from outside, each given that row's player id.
 */
#include "match/screens/in_game_friends.h"

namespace Kestrune::Tumbleyard::UI {

void InGameFriends::Awake() {
  Screen::Awake();
  _rows.Attach(
      {m_FriendItemPrefab.Get(), m_FriendItemParent.Get(), m_FriendEntriesPanel.Get(), m_NoFriendsText.Get(),
       m_SearchInputField.Get()},
      [this](FriendItemUI& row) { OnInviteButtonClicked(row); },
      [this](FriendItemUI& row) { OnFriendAvatarClicked(row); });
}

void InGameFriends::Show() {
  Screen::Show();
  // Runs after the base Show on each showing, not just the first.
  _rows.ReplayEntrance();
}

void InGameFriends::OnInviteButtonClicked(FriendItemUI& row) {
  InvokeIfSet(OnInviteButtonClickedCallback, row.PlayerID());
}

void InGameFriends::OnFriendAvatarClicked(FriendItemUI& row) {
  InvokeIfSet(OnFriendAvatarClickedCallback, false, row.PlayerID());
}

}  // namespace Kestrune::Tumbleyard::UI
