#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "match/widgets/image_loading_ui.h"

namespace Kestrune::Tumbleyard::UI {

// One friend in a list: avatar, name, a status line and the friend's player id. Its buttons report
// the row itself to the list that holds it.
class FriendItemUI : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "FriendItemUI";
  static void Describe(engine::TypeBuilder<FriendItemUI>& t) {
    t.Required("avatar", &FriendItemUI::m_Avatar)
        .Required("nameText", &FriendItemUI::m_NameText)
        .Field("statusText", &FriendItemUI::m_StatusText)
        .Handler("OnClickAction", &FriendItemUI::OnClickAction)
        .Handler("OnClickAvatar", &FriendItemUI::OnClickAvatar);
  }
  using RowCallback = std::function<void(FriendItemUI&)>;

  engine::GameObject& TR() { return Owner(); }
  void SetAvatarURL(std::string url);
  std::string Name() const;
  void SetName(std::string name);
  void SetStatus(std::string status);
  const std::string& PlayerID() const { return _playerID; }
  void SetPlayerID(std::string id) { _playerID = std::move(id); }

  // The list that holds the row hears its buttons: the row's main button (invite or challenge) and
  // its avatar.
  void SetHandlers(RowCallback onAction, RowCallback onAvatar);
  void OnClickAction();
  void OnClickAvatar();

 private:
  engine::Handle<ImageLoadingUI> m_Avatar;
  engine::Handle<engine::ui::Label> m_NameText;
  engine::Handle<engine::ui::Label> m_StatusText;
  std::string _playerID;
  RowCallback _onAction;
  RowCallback _onAvatar;
};

}  // namespace Kestrune::Tumbleyard::UI
