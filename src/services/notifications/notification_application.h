#pragma once

#include <map>
#include <string>

namespace engine {
class Component;
}

namespace Kestrune::Tumbleyard {

class PushNotificationManager;

// What the notification layer needs of the application controller, which implements it and
// registers itself when it is created.
class INotificationApplication {
 public:
  virtual ~INotificationApplication() = default;
  // The scene's notification manager, found once when the controller was created.
  virtual PushNotificationManager* NotificationManager() = 0;
  // The push player id in a player's public data, as the public profile record reads it; empty when none.
  virtual std::string NotificationIdOf(const std::map<std::string, std::string>& aPublicData) = 0;
};

// The controller lives as long as its component; it is reached only while that is alive.
void RegisterNotificationApplication(INotificationApplication& aApplication, engine::Component& aOwner);
INotificationApplication* LiveNotificationApplication();

}  // namespace Kestrune::Tumbleyard
