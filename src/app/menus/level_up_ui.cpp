/*
 * Fills the level-up screen and starts the medal's animation when it is shown; each setter does
 * nothing if its widget is absent.
 */
#include "app/menus/level_up_ui.h"

#include <utility>

#include "app/profile/medal_art.h"

namespace app {

void LevelUpUI::Show() {
  // Set before the base class shows the screen; a figure that is not valid is passed over and the
  // screen still opens.
  if (_skeletonGraphic && _skeletonGraphic->IsValid()) _skeletonGraphic->State().SetAnimation(1, "animation", false);
  Screen::Show();
}

void LevelUpUI::SetLevelNumber(std::string text) {
  if (_textLevelNumber) _textLevelNumber->SetText(std::move(text));
}

void LevelUpUI::SetLevelTitle(std::string text) {
  if (_textTitle) _textTitle->SetText(std::move(text));
}

void LevelUpUI::SetMessage(std::string text) {
  if (_textMessage) _textMessage->SetText(std::move(text));
}

void LevelUpUI::SetMedal(int medalIndex) {
  if (_skeletonGraphic) ShowAnimatedMedal(*_skeletonGraphic, medalIndex);
}

}  // namespace app
