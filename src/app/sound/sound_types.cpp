/*
 * Registers the effects manager and the background music with the given registry.
 */
#include "app/sound/sound_types.h"

#include "app/sound/bg_music.h"
#include "app/sound/sound_manager.h"

namespace app {

void RegisterSoundTypes(engine::TypeRegistry& types) {
  types.Of<SoundManager>();
  types.Of<BGMusic>();
}

}  // namespace app
