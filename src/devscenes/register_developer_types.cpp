/*
 * Registers five components with the type registry, one Of call per class; a further developer
 * component needs its own call here and its header among the includes.
 */
#include "devscenes/register_developer_types.h"

#include "devscenes/fps_display.h"
#include "devscenes/ingame_ui_test_scene.h"
#include "devscenes/staging_ads.h"
#include "devscenes/staging_login.h"
#include "devscenes/staging_photon.h"
#include "engine/core/type_registry.h"

namespace Kestrune::Tumbleyard::Staging {

void RegisterDeveloperTypes(engine::TypeRegistry& types) {
  types.Of<FPSDisplay>();
  types.Of<StagingPhoton>();
  types.Of<StagingAds>();
  types.Of<StagingLogin>();
  types.Of<IngameUITest>();
}

}  // namespace Kestrune::Tumbleyard::Staging
