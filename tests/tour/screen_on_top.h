#pragma once

#include <string>

namespace engine {
class Runtime;
}

namespace tour {

// The name of the screen a player looks at: the one the back key would reach, which is the one shown
// last and not yet closing. A screen goes by the id it reports; the message dialog and the connecting
// overlay, which report none, go by "message-dialog" and "connecting". Empty while no screen is shown.
std::string ScreenOnTop(engine::Runtime& runtime);

}  // namespace tour
