/*
 * Hands the toolkit's component types to a registry that the caller owns, one templated Of call
 * per line with the type as its only argument. It keeps no state of its own, so nothing outlasts
 * the call except what the registry records. The includes bring in the class definitions, while
 * the header gets by with a forward declaration of TypeRegistry.
 */
#include "toolkit/register_types.h"

#include "engine/core/type_registry.h"
#include "toolkit/components/auto_rotate.h"
#include "toolkit/components/auto_stretch_sprite.h"
#include "toolkit/components/back_button_manager.h"
#include "toolkit/components/blending_effect.h"
#include "toolkit/components/helper.h"
#include "toolkit/components/input_manager.h"
#include "toolkit/components/play_sound_on_click.h"
#include "toolkit/components/pool_manager.h"
#include "toolkit/components/rate_us_manager.h"
#include "toolkit/components/scene_loader.h"
#include "toolkit/components/skybox_rotater.h"
#include "toolkit/components/sound_manager.h"
#include "toolkit/components/sound_manager_ui.h"
#include "toolkit/components/timer.h"
#include "toolkit/components/toast.h"
#include "toolkit/corbel.h"
#include "toolkit/localization/flag.h"
#include "toolkit/localization/localized_audio.h"
#include "toolkit/localization/localized_sprite.h"
#include "toolkit/localization/localized_string.h"
#include "toolkit/localization/vox_localization.h"
#include "toolkit/observable.h"
#include "toolkit/pooling/poolable_game_object.h"

namespace CorbelEngine {

// A component that scenes should place needs both its include above and a line here; forgetting
// the line is no compile error.
void RegisterToolkitTypes(engine::TypeRegistry& types) {
  types.Of<Corbel>();
  // Types in nested namespaces are spelled relative to CorbelEngine, so this one is
  // CorbelEngine::DesignPatterns::Observable.
  types.Of<DesignPatterns::Observable>();
  types.Of<Localization::VoxLocalization>();
  types.Of<Localization::LocalizedString>();
  types.Of<Localization::LocalizedSprite>();
  types.Of<Localization::LocalizedAudio>();
  types.Of<Localization::Flag>();
  types.Of<SoundManager>();
  types.Of<SoundManagerUI>();
  types.Of<InputManager>();
  types.Of<Toast>();
  types.Of<PlinthPooler::PoolableGameObject>();
  types.Of<BackButtonManager>();
  types.Of<ResourceManagement::PoolManager>();
  // Scenes mark the templates of their lists as pools.
  types.Of<PlinthPooler::PoolableGameObject>();
  types.Of<Timer>();
  types.Of<RateUsManager>();
  types.Of<SceneLoader>();
  types.Of<Helper>();
  types.Of<PlaySoundOnClick>();
  types.Of<SkyboxRotater>();
  types.Of<AutoRotate>();
  types.Of<Utils::AutoStretchSprite>();
  types.Of<BlendingEffect>();
  types.Of<PlinthPooler::PoolableGameObject>();
}

}  // namespace CorbelEngine
