#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "services/notifications/notification_application.h"
#include "services/notifications/push_notification_manager.h"

namespace services_testing {

// What the application controller does for the notification layer: it owns the scene's notification
// manager, reads the push id from the public "profile" record, and handles a handed-over list as the
// game does: it shows the last entry and consumes it.
class TestApplication : public engine::Component, public Kestrune::Tumbleyard::INotificationApplication {
 public:
  static constexpr std::string_view kTypeName = "TestApplication";
  static void Describe(engine::TypeBuilder<TestApplication>& /*type*/) {}

  using Manager = Kestrune::Tumbleyard::PushNotificationManager;

  // On a new object of the current runtime, with a notification manager beside it.
  static TestApplication& Create(bool registered = true) {
    engine::GameObject& object = engine::Runtime::Current().CreateObject("Game");
    auto& manager = object.AddComponent<Manager>();
    auto& application = object.AddComponent<TestApplication>();
    application.manager_ = &manager;
    if (registered) application.Register();
    return application;
  }
  void Register() {
    Kestrune::Tumbleyard::RegisterNotificationApplication(*this, *this);
    Manager::onPushNotificationRecieved() = [this](Kestrune::Tumbleyard::NotificationList& list) {
      if (list.empty()) return false;
      const auto last = list.back();
      shown.push_back(last->RawData()->dump());
      if (consume) manager_->OnNotificationConsumed(last->TimeStamp(), true);
      return true;
    };
  }

  Manager& manager() { return *manager_; }
  Manager* NotificationManager() override { return manager_; }
  std::string NotificationIdOf(const std::map<std::string, std::string>& aPublicData) override {
    const auto found = aPublicData.find("profile");
    if (found == aPublicData.end()) return {};
    const auto record = nlohmann::json::parse(found->second, nullptr, false);
    if (!record.is_object() || !record.contains("notif_id") || !record["notif_id"].is_string()) return {};
    return record["notif_id"].get<std::string>();
  }

  std::vector<std::string> shown;  // the data of each entry handed over last
  bool consume = true;

 private:
  Manager* manager_ = nullptr;
};

}  // namespace services_testing
