/*
 * Declares the friend-invite popup as a thin layer over one FriendRows member, which does the list
 * work. Awake wires that member to the scene objects, so it has to run before the list methods
 * have anything to work on. Taps travel the other way: from a row, through the two click methods,
 * to the callbacks the owner has set.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "match/screens/friend_rows.h"
#include "match/ui/screen.h"

namespace Kestrune::Tumbleyard::UI {

// The match's popup from which the player invites a friend to the table: the friends as rows with
// an invite button, filtered by a typed name.
class InGameFriends : public Screen {
 public:
  static constexpr std::string_view kTypeName = "InGameFriends";
  static void Describe(engine::TypeBuilder<InGameFriends>& t) {
    // All five handles are Required because Awake passes every one of them to the rows without
    // testing it.
    t.Base<Screen>("Screen")
        .Required("searchInputField", &InGameFriends::m_SearchInputField)
        .Required("friendEntriesPanel", &InGameFriends::m_FriendEntriesPanel)
        .Required("noFriendsText", &InGameFriends::m_NoFriendsText)
        .Required("friendItemPrefab", &InGameFriends::m_FriendItemPrefab)
        .Required("friendItemParent", &InGameFriends::m_FriendItemParent)
        .Handler("OnSearchFriends", &InGameFriends::OnSearchFriends)
        .Handler("OnClickClose", &InGameFriends::OnClickClose);
  }
  using InviteCallback = std::function<void(std::string)>;
  using AvatarCallback = std::function<void(bool, std::string)>;

  InGameFriends()
      : Screen({.id = "ingame-friends",
                .transitionId = "transition-scale",
                .blockerFadeId = "blocker-fade",
                .blockerOrder = BlockerOrder::Together}) {}

  void Awake() override;
  void Show() override;
  // The back button and the close button take the same path, so a change to closing belongs in
  // both.
  void OnBackButtonPressed() override { Hide(); }
  void OnClickClose() { Hide(); }

  // Passes on the rows' own result, so the caller learns of a refusal from here.
  bool AddFriendItem(const std::string& friendId) { return _rows.AddFriendItem(friendId); }
  void ClearFriendEntries() { _rows.ClearFriendEntries(); }
  void ShowNoFriends() { _rows.ShowNoFriends(); }
  void SetNoFriendsText(std::string text) { _rows.SetNoFriendsText(std::move(text)); }
  void OnSearchFriends() { _rows.OnSearchFriends(); }
  // Read-only access; changes to the list go through the forwarding methods above.
  const FriendRows& Rows() const { return _rows; }

  void OnInviteButtonClicked(FriendItemUI& row);
  void OnFriendAvatarClicked(FriendItemUI& row);
  // Setting a callback replaces the previous one, and an empty one makes the invite taps do
  // nothing.
  void SetOnInviteButtonClickedCallback(InviteCallback callback) {
    OnInviteButtonClickedCallback = std::move(callback);
  }
  void SetOnFriendAvatarClickedCallback(AvatarCallback callback) {
    OnFriendAvatarClickedCallback = std::move(callback);
  }

 private:
  engine::Handle<engine::ui::TextField> m_SearchInputField;
  engine::Handle<engine::GameObject> m_FriendEntriesPanel;
  engine::Handle<engine::ui::Label> m_NoFriendsText;
  engine::Handle<engine::GameObject> m_FriendItemPrefab;
  engine::Handle<engine::GameObject> m_FriendItemParent;
  FriendRows _rows;
  InviteCallback OnInviteButtonClickedCallback;
  // The flag comes first and the player id second; OnFriendAvatarClicked passes false for the
  // flag.
  AvatarCallback OnFriendAvatarClickedCallback;
};

}  // namespace Kestrune::Tumbleyard::UI
