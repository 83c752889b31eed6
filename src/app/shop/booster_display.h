#pragma once

namespace app {

class MainMenuUI;
class PlayerProfileUI;

// The booster's icon and panel on the lobby, and its picture on the profile, from the inventory:
// hidden and "inactive" without a booster; the catalogue's picture and the time left with one.
// Before any catalogue has come a held booster leaves them as they are, since there is no picture
// to show yet. Either screen may be missing.
void ShowXPBoosterState(MainMenuUI* lobby, PlayerProfileUI* profile);

}  // namespace app
