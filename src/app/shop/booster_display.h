#pragma once

namespace app {

class MainMenuUI;

// The lobby's booster icon and panel from the inventory: hidden and "inactive" without a booster;
// the catalogue's picture and the time left with one. Before any catalogue has come a held booster
// leaves them as they are, since there is no picture to show yet.
void ShowXPBoosterState(MainMenuUI& lobby);

}  // namespace app
