#pragma once

namespace app {

// Shows the lobby unless it is shown. A message already up stays over it, as it is drawn, and so
// keeps the back key until it is closed.
void ShowLobbyScreen();

}  // namespace app
