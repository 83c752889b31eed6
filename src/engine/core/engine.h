#pragma once

// What a component's header needs: the object model, routines, events and declared fields.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/reference_codec.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/type_builder.h"
