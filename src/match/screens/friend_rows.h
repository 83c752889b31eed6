#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "match/screens/friend_item_ui.h"

namespace Kestrune::Tumbleyard::UI {

// The signed-in player's friends as pooled rows under a parent, with a name filter and a label shown
// in place of the rows while there are none. The lobby's friends screen and the match's friends
// popup each hold one.
class FriendRows {
 public:
  struct Parts {
    engine::GameObject* itemTemplate = nullptr;
    engine::GameObject* itemParent = nullptr;
    engine::GameObject* entriesPanel = nullptr;
    engine::ui::Label* noFriendsText = nullptr;
    engine::ui::TextField* searchField = nullptr;
  };
  static constexpr int kPooledRows = 10;

  // Fills the template's pool and puts the template away.
  void Attach(Parts parts, FriendItemUI::RowCallback onAction, FriendItemUI::RowCallback onAvatar);

  // False, with a warning, for an id that is not in the friend list.
  bool AddFriendItem(const std::string& friendId);
  void ClearFriendEntries();
  void ShowNoFriends();
  void SetNoFriendsText(std::string text);
  void OnSearchFriends();
  // Empties the filter and replays the rows' entrance.
  void ReplayEntrance();
  const std::vector<engine::Handle<FriendItemUI>>& Items() const { return m_currentFriendItems; }

 private:
  // The row shakes in from the side once the delay has passed, and shows from then on.
  static void PunchIn(FriendItemUI& row, float delay);

  engine::Handle<engine::GameObject> m_FriendItemPrefab;
  engine::Handle<engine::GameObject> m_FriendItemParent;
  engine::Handle<engine::GameObject> m_FriendEntriesPanel;
  engine::Handle<engine::ui::Label> m_NoFriendsText;
  engine::Handle<engine::ui::TextField> m_SearchInputField;
  FriendItemUI::RowCallback _onAction;
  FriendItemUI::RowCallback _onAvatar;
  std::vector<engine::Handle<FriendItemUI>> m_currentFriendItems;
};

}  // namespace Kestrune::Tumbleyard::UI
