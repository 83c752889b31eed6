#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "match/widgets/image_loading_ui.h"

namespace Kestrune::Tumbleyard::UI {

// One seat of the searching dialog: while it searches it cycles through random avatars; once it
// stops, the last avatar stays until a player's is given.
class SearchingPlayerEntry : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SearchingPlayerEntry";
  static void Describe(engine::TypeBuilder<SearchingPlayerEntry>& t) {
    t.Required("playerAvatar", &SearchingPlayerEntry::m_PlayerAvatar)
        .Required("playerName", &SearchingPlayerEntry::m_PlayerName);
  }

  static constexpr float kAvatarSeconds = 0.125f;

  void SetPlayerAvatar(std::string url);
  std::string PlayerName() const;
  void SetPlayerName(std::string name);
  bool IsSearching() const { return _Searching; }
  void SetShowSearching(bool searching);

  void OnDestroy() override;

 private:
  void StopTimer();

  engine::Handle<ImageLoadingUI> m_PlayerAvatar;
  engine::Handle<engine::ui::Label> m_PlayerName;
  std::int64_t _searchingTimerID = -1;
  bool _Searching = false;
};

}  // namespace Kestrune::Tumbleyard::UI
