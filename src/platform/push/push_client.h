#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/frame_system.h"

namespace engine {
class Runtime;
}

namespace platform::push {

// A push as the device shows it.
struct Notification {
  std::string notificationId;
  std::string title;                              // the heading in English
  std::string body;                               // the contents in English
  std::optional<std::string> additionalDataJson;  // the sender's data object, when it sent one
  bool isAppInFocus = false;
};

struct NotificationHandlers {
  std::function<void(const Notification&)> received;  // arrived while the game was running
  std::function<void(const Notification&)> opened;    // waited for the game's start, as if tapped in the tray
};

// The push-notification service as this device has it: the device registers a push token of its
// own (kept in its data folder, so its push player id survives restarts) and collects its pushes from
// the relay about once a second, and at start those that came while it was not running. Every
// callback arrives on the main thread, from a frame.
class PushClient final : public engine::FrameSystem {
 public:
  static constexpr double kCollectSeconds = 1.0;
  static constexpr double kRetrySeconds = 5.0;

  explicit PushClient(engine::Runtime& runtime);
  ~PushClient() override;
  PushClient(const PushClient&) = delete;
  PushClient& operator=(const PushClient&) = delete;

  // Registers with the relay; the ids follow through IdsAvailable.
  // The sender project id names the phone platform's push channel, which this relay does not need.
  void Initialize(std::string appId, const std::string& senderId, NotificationHandlers handlers);
  bool Initialized() const { return !appId_.empty(); }
  // Called now when the ids are known, else once registration ends (empty ids when it failed), and
  // again whenever a later registration succeeds.
  void IdsAvailable(std::function<void(const std::string& playerId, const std::string& pushToken)> callback);
  // The post map as JSON text; each callback gets the relay's answer as JSON text.
  void PostNotification(const std::string& postJson, std::function<void(const std::string&)> success,
                        std::function<void(const std::string&)> failure);
  void SendTag(const std::string& name, const std::string& value);
  void SendTags(const std::map<std::string, std::string>& tags);
  // Switched off, the relay delivers nothing to this device.
  void SetSubscription(bool subscribed);

  void BeforeUpdate() override;
  // The next registration or collection; a request on its way is the transport's to wait for.
  double NextFrameDue() const override;

 private:
  void Register();
  void Collect();
  void Deliver(const std::string& answer, bool waitedForStart);
  void Update(const std::string& bodyJson);
  void Send(std::string method, std::string path, std::string body,
            std::function<void(int status, const std::string& body)> done, bool keepConnection = true);
  void ReportIds();

  engine::Runtime& runtime_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  engine::Subscription focus_;
  std::string appId_;
  std::string token_;
  std::string playerId_;
  NotificationHandlers handlers_;
  std::function<void(const std::string&, const std::string&)> idsCallback_;
  double nextAttempt_ = 0;
  bool registering_ = false;
  bool registrationEnded_ = false;
  bool collecting_ = false;
  bool collectedOnce_ = false;
  bool focused_ = true;
};

}  // namespace platform::push
