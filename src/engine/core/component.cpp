/*
 * Passes a component's requests on to its owner and the runtime, checking first whether the
 * component is destroyed or its object hidden where that matters.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

Component::~Component() = default;

RectTransform& Component::Rect() const { return owner_->Rect(); }
const std::string& Component::Name() const { return owner_->Name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
  owner_->MarkSubtreeChanged();
  // On a hidden object only the flag changes; GameObject reads it when the object is next shown.
  if (!owner_->ActiveInHierarchy()) return;
  if (enabled) {
    GetRuntime().ComponentBecameLive(*this);
  } else {
    GetRuntime().ComponentLeftLive(*this);
  }
}

bool Component::ActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->ActiveInHierarchy(); }

RoutineId Component::StartRoutine(Routine routine) {
  // Enabled is not asked here, so a disabled component on an active object can still start a
  // routine.
  if (destroyed_ || !owner_->ActiveInHierarchy()) return 0;
  return GetRuntime().Routines().Start(*this, Handle<Object>(this), std::move(routine));
}

void Component::StopRoutine(RoutineId id) { GetRuntime().Routines().Stop(id); }
void Component::StopAllRoutines() { GetRuntime().Routines().StopAll(*this); }

}  // namespace engine
