#pragma once

#include "match/ui/screen_slot.h"

namespace app {

// Shows or hides the registered screen of a slot; a missing screen, or one already so, is left alone.
void ShowScreen(Kestrune::Tumbleyard::UI::ScreenSlot slot);
void HideScreen(Kestrune::Tumbleyard::UI::ScreenSlot slot);

}  // namespace app
