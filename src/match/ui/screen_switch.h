#pragma once

#include "match/ui/screen_slot.h"

namespace Kestrune::Tumbleyard::UI {

// Shows or hides the registered screen of a slot; a missing screen, or one already so, is left alone.
// Screens shared by several owners go through these, so that a second owner's show does not leave a
// second back-key entry that the first owner's hide would strand.
void ShowScreen(ScreenSlot slot);
void HideScreen(ScreenSlot slot);

}  // namespace Kestrune::Tumbleyard::UI
