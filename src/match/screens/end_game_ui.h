#pragma once

#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/figure/figure.h"
#include "match/screens/rank_item_ui.h"
#include "match/ui/screen.h"

namespace Kestrune::Tumbleyard::UI {

// The ranking at the end of a match, with a button back to the lobby and one to share the result.
// The match fills the rows, one per place, and hides the screen itself once the player has chosen;
// the back key counts as the lobby button.
class EndGameUI : public Screen {
 public:
  static constexpr std::string_view kTypeName = "EndGameUI";
  static void Describe(engine::TypeBuilder<EndGameUI>& t) {
    t.Base<Screen>("Screen")
        .Required("rankEntries", &EndGameUI::_RankEntries)
        .Field("skeletonGraphic", &EndGameUI::_skeletonGraphic)
        .Handler("OnClickLobby", &EndGameUI::OnClickLobby)
        .Handler("OnClickShare", &EndGameUI::OnClickShare);
  }

  static constexpr std::string_view kStartAnimation = "EndGame_Start";

  EndGameUI() : Screen({.id = "end-game"}) {}

  // Row 0 is the first place.
  std::vector<RankItemUI*> RankEntries() const;
  const Action& OnClickLobbyCallback() const { return _onClickLobby; }
  void SetOnClickLobbyCallback(Action callback) { _onClickLobby = std::move(callback); }
  const Action& OnClickShareCallback() const { return _onClickShare; }
  void SetOnClickShareCallback(Action callback) { _onClickShare = std::move(callback); }

  void Show() override;
  void Show(bool bPlayWinSound);
  void OnBackButtonPressed() override;
  void OnClickLobby();
  void OnClickShare();

  void Start() override;

 private:
  std::vector<engine::Handle<RankItemUI>> _RankEntries;
  engine::Handle<engine::figure::Figure> _skeletonGraphic;
  Action _onClickLobby;
  Action _onClickShare;
};

}  // namespace Kestrune::Tumbleyard::UI
