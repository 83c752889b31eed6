/*
 * Declares a screen that leaves its friend list to FriendRows and keeps the panels, the two
 * buttons and the outgoing callbacks for itself. Awake hands the list's objects to the rows, so it
 * has to run before friends are added. Clicks come in through the handlers named in Describe or
 * from the rows, and go out through callbacks that the owner sets.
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

namespace app {

// The lobby's friends: for a player signed in with the social network, the friends as rows with a
// challenge button and a button that invites more; for anyone else, the way to sign in socially.
class FriendsScreenUI : public Kestrune::Tumbleyard::UI::Screen {
 public:
  static constexpr std::string_view kTypeName = "FriendsScreenUI";
  // Ties outside names to members: Required for object references, Handler for methods that can be
  // called by name. The strings are independent of the C++ names, so renaming a field must not
  // change its string.
  static void Describe(engine::TypeBuilder<FriendsScreenUI>& t) {
    t.Base<Screen>("Screen")
        .Required("panelOffline", &FriendsScreenUI::m_PanelOffline)
        .Required("panelOnline", &FriendsScreenUI::m_PanelOnline)
        .Required("searchInputField", &FriendsScreenUI::m_SearchInputField)
        .Required("friendEntriesPanel", &FriendsScreenUI::m_FriendEntriesPanel)
        .Required("noFriendsText", &FriendsScreenUI::m_NoFriendsText)
        .Required("addButton", &FriendsScreenUI::m_AddButton)
        .Required("inviteFriendButton", &FriendsScreenUI::m_InviteFriendButton)
        .Required("friendItemPrefab", &FriendsScreenUI::m_FriendItemPrefab)
        .Required("friendItemParent", &FriendsScreenUI::m_FriendItemParent)
        .Handler("OnSearchFriends", &FriendsScreenUI::OnSearchFriends)
        .Handler("OnFacebookLoginButtonClicked", &FriendsScreenUI::OnFacebookLoginButtonClicked)
        .Handler("OnAddButtonClicked", &FriendsScreenUI::OnAddButtonClicked)
        .Handler("OnClickClose", &FriendsScreenUI::OnClickClose);
  }
  using Action = Kestrune::Tumbleyard::UI::Action;
  using FriendItemUI = Kestrune::Tumbleyard::UI::FriendItemUI;

  FriendsScreenUI()
      : Screen({.id = "friends",
                .transitionId = "transition-scale",
                .blockerFadeId = "blocker-fade",
                .blockerOrder = Kestrune::Tumbleyard::UI::BlockerOrder::Together}) {}

  void Awake() override;
  void Show() override;
  // Back and the close button do the same thing: both just hide the screen, and the rows are kept.
  void OnBackButtonPressed() override { Hide(); }
  void OnClickClose() { Hide(); }

  // Returns false when the rows did not add the friend. On success the add button replaces the
  // invite button.
  bool AddFriendItem(const std::string& friendId);
  // Clears the rows only. The add and invite buttons keep their state until AddFriendItem or
  // ShowNoFriends sets them.
  void ClearFriendEntries() { _rows.ClearFriendEntries(); }
  // The counterpart of AddFriendItem: shows the empty list's text and swaps the add button for the
  // invite button.
  void ShowNoFriends();
  void SetNoFriendsText(std::string text) { _rows.SetNoFriendsText(std::move(text)); }
  void SetShowAddButton(bool shown);
  void SetShowInviteFriendButton(bool shown);
  void OnSearchFriends() { _rows.OnSearchFriends(); }
  // Read access only; changes go through this screen so that the buttons follow the list.
  const Kestrune::Tumbleyard::UI::FriendRows& Rows() const { return _rows; }

  void OnChallengeButtonClicked(FriendItemUI& row);
  void OnFriendAvatarClicked(FriendItemUI& row);
  void OnFacebookLoginButtonClicked();
  void OnAddButtonClicked();

  // Each of these setters holds a single callback, so a second call replaces the first.
  void SetOnChallengeButtonClickedCallback(std::function<void(std::string)> callback) {
    OnChallengeButtonClickedCallback = std::move(callback);
  }
  // The flag comes before the player ID and is false for clicks made on this screen.
  void SetOnFriendAvatarClickedCallback(std::function<void(bool, std::string)> callback) {
    OnFriendAvatarClickedCallback = std::move(callback);
  }
  void SetOnFacebookLoginButtonClickedCallback(Action callback) {
    OnFacebookLoginButtonClickedCallback = std::move(callback);
  }
  void SetOnAddButtonClickedCallback(Action callback) { OnAddButtonClickedCallback = std::move(callback); }

 private:
  engine::Handle<engine::GameObject> m_PanelOffline;
  engine::Handle<engine::GameObject> m_PanelOnline;
  // This field, the entries panel, the empty text, the prefab and its parent are passed to _rows
  // in Awake and not used directly afterwards.
  engine::Handle<engine::ui::TextField> m_SearchInputField;
  engine::Handle<engine::GameObject> m_FriendEntriesPanel;
  engine::Handle<engine::ui::Label> m_NoFriendsText;
  engine::Handle<engine::GameObject> m_AddButton;
  engine::Handle<engine::GameObject> m_InviteFriendButton;
  engine::Handle<engine::GameObject> m_FriendItemPrefab;
  engine::Handle<engine::GameObject> m_FriendItemParent;
  // Holds row callbacks that capture this screen, which is why it is a member and lives no longer
  // than the screen.
  Kestrune::Tumbleyard::UI::FriendRows _rows;
  std::function<void(std::string)> OnChallengeButtonClickedCallback;
  std::function<void(bool, std::string)> OnFriendAvatarClickedCallback;
  Action OnFacebookLoginButtonClickedCallback;
  Action OnAddButtonClickedCallback;
};

}  // namespace app
