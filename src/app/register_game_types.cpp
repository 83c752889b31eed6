/*
 * Fills one type registry by handing it to each layer's own registration function in turn, from
 * the engine and toolkit through the screens, board and match controller to sound and the app.
 */
#include "app/register_game_types.h"

#include "app/game/app_types.h"
#include "app/sound/sound_types.h"
#include "engine/register_types.h"
#include "match/board/register_board_types.h"
#include "match/controller/register_controller_types.h"
#include "match/screens/register_match_screen_types.h"
#include "match/ui/register_screen_types.h"
#include "toolkit/register_types.h"

namespace app {

// The function only delegates, so a new group of components needs its own call here.
void RegisterGameTypes(engine::TypeRegistry& types) {
  engine::RegisterEngineTypes(types);
  CorbelEngine::RegisterToolkitTypes(types);
  Kestrune::Tumbleyard::UI::RegisterScreenTypes(types);
  Kestrune::Tumbleyard::UI::RegisterBoardTypes(types);
  Kestrune::Tumbleyard::UI::RegisterMatchScreenTypes(types);
  Kestrune::Tumbleyard::RegisterControllerTypes(types);
  RegisterSoundTypes(types);
  RegisterAppTypes(types);
}

}  // namespace app
