/*
 * Keeps the registered notification application beside a handle to its owning component, and hands
 * the pointer out only while that handle is alive.
 */
#include "services/notifications/notification_application.h"

#include "engine/core/engine.h"

namespace Kestrune::Tumbleyard {
namespace {

struct ApplicationSlot {
  // Not owned; the handle below tells whether it may still be used.
  INotificationApplication* application = nullptr;
  engine::Handle<engine::Component> owner;
};

}  // namespace

void RegisterNotificationApplication(INotificationApplication& aApplication, engine::Component& aOwner) {
  // A later registration replaces the earlier one.
  auto& slot = engine::Runtime::Current().Local<ApplicationSlot>();
  slot.application = &aApplication;
  slot.owner = &aOwner;
}

INotificationApplication* LiveNotificationApplication() {
  auto& slot = engine::Runtime::Current().Local<ApplicationSlot>();
  return slot.owner ? slot.application : nullptr;
}

}  // namespace Kestrune::Tumbleyard
