#include "app/game/app_types.h"

#include "app/game/game.h"
#include "app/sound/sound_types.h"
#include "app/startup/loading_ui.h"

namespace app {

void RegisterAppTypes(engine::TypeRegistry& types) {
  types.Of<Game>();
  types.Of<LoadingUI>();
  RegisterSoundTypes(types);
}

}  // namespace app
