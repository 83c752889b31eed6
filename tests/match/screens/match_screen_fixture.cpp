/*
 * Builds the match screen that the tests of the screen and its seats share, registering the
 * component types before the scene that needs them, and counts requested sounds.
 */
#include "match/screens/match_screen_fixture.h"

#include <algorithm>

#include "match/board/register_board_types.h"
#include "match/screens/register_match_screen_types.h"
#include "toolkit/register_types.h"

namespace match_testing {

MatchScreenTest::MatchScreenTest() {
  CorbelEngine::RegisterToolkitTypes(runtime().Types());
  Kestrune::Tumbleyard::UI::RegisterBoardTypes(runtime().Types());
  Kestrune::Tumbleyard::UI::RegisterMatchScreenTypes(runtime().Types());
  screen = Build("screens/in-game", canvas).GetComponent<Kestrune::Tumbleyard::UI::InGameUI>();
  Step();
}

// Ignores the loop flag. The record is not cleared between calls, so a caller looking for new
// sounds compares two counts.
int MatchScreenTest::SoundCount(const std::string& key) const {
  return static_cast<int>(std::count_if(shell.sounds.begin(), shell.sounds.end(),
                                        [&key](const auto& sound) { return sound.first == key; }));
}

}  // namespace match_testing
