#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "match/ui/ui_base.h"

namespace Kestrune::Tumbleyard::UI {

// One message for the app-wide dialog: its texts (already in the player's language), an optional
// icon, what each button does, which one the back key picks when both are shown, and whether it may
// appear only in the lobby. An empty button text leaves that button off.
struct MessageData {
  std::string Title;
  engine::SpriteRef Icon;
  std::string Message;
  std::string RedButtonText;
  Action RedButtonCallback;
  std::string GreenButtonText;
  Action GreenButtonCallback;
  bool RedButtonDefault = true;
  bool ForLobbyOnly = false;
};

}  // namespace Kestrune::Tumbleyard::UI
