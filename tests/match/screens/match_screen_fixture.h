#pragma once

#include <string>

#include "match/screens/in_game_ui.h"
#include "match/screens/player_ui.h"
#include "match/support/screen_device.h"

namespace match_testing {

// The match screen built from its scene on a screen-less device, with the board's and the toolkit's
// components known too.
class MatchScreenTest : public ScreenTest {
 protected:
  MatchScreenTest();

  Kestrune::Tumbleyard::UI::PlayerUI& Seat(int index) { return *screen->Players().at(static_cast<std::size_t>(index)); }
  // How often the sound was asked for since the fixture was made.
  int SoundCount(const std::string& key) const;

  engine::GameObject& canvas = MakeCanvas();
  Kestrune::Tumbleyard::UI::InGameUI* screen = nullptr;
};

}  // namespace match_testing
