#pragma once

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace PlinthPooler {

// The parents of every pool's idle clones on a device: one that goes with its scene, one that stays.
struct PoolContainers {
  engine::Handle<engine::GameObject> temporary;
  engine::Handle<engine::GameObject> persisted;
  engine::Event<engine::GameObject&> onObjectCreation;
};

}  // namespace PlinthPooler
