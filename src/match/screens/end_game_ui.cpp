/*
 * Shows the final ranking with an optional win sound and a start animation, and passes the buttons
 * and the back key on to callbacks set from outside.
 */
#include "match/screens/end_game_ui.h"

namespace Kestrune::Tumbleyard::UI {

void EndGameUI::Start() {
  if (_skeletonGraphic) _skeletonGraphic->Initialize();
}

std::vector<RankItemUI*> EndGameUI::RankEntries() const {
  std::vector<RankItemUI*> rows;
  // An empty handle goes in as null instead of being skipped, so the index still gives the place.
  for (const auto& row : _RankEntries) rows.push_back(row.Get());
  return rows;
}

void EndGameUI::Show(bool bPlayWinSound) {
  if (bPlayWinSound) PlaySound("game-win");
  Show();
}

void EndGameUI::Show() {
  if (_skeletonGraphic) {
    _skeletonGraphic->Initialize();
    _skeletonGraphic->State().SetAnimation(1, kStartAnimation, false);
  }
  Screen::Show();
}

// Leaving the ranking is the match's to do; the key only asks for it.
void EndGameUI::OnBackButtonPressed() { InvokeIfSet(_onClickLobby); }
void EndGameUI::OnClickLobby() { InvokeIfSet(_onClickLobby); }
void EndGameUI::OnClickShare() { InvokeIfSet(_onClickShare); }

}  // namespace Kestrune::Tumbleyard::UI
