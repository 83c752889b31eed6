/*
 * A negative delay counts as zero; with loadOnStart set, Start makes the same call.
 */
#include "toolkit/components/scene_loader.h"

#include <algorithm>

#include "toolkit/corbel.h"

namespace CorbelEngine {

void SceneLoader::Load() { Corbel::LoadLevelAfterDelay(scene, std::max(0.0f, delay)); }

void SceneLoader::Start() {
  if (loadOnStart) Load();
}

}  // namespace CorbelEngine
