/*
 * Fills the given registry with the engine's component types: the UI ones through their own
 * function, then animations, figures, audio sources and cameras.
 */
#include "engine/register_types.h"

#include "engine/audio_source/audio_source.h"
#include "engine/core/type_registry.h"
#include "engine/figure/figure.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/ui_types.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
  ui::RegisterUiTypes(types);
  types.Of<tween::TweenAnimation>();
  types.Of<figure::Figure>();
  types.Of<AudioSource>();
  types.Of<Camera>();
}

}  // namespace engine
