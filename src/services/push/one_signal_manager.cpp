/*
 * Connects the platform push client to a single listener. Starting up registers callbacks for
 * incoming pushes and for the device's identifiers. A push has its data parsed into an ordered
 * JSON object, loses its title to a separate argument, and is passed on whole or, when it carries
 * a stacked array, element by element. Sending checks its input, builds a JSON post and reports
 * the outcome through the same listener. The callbacks hold an engine handle and test it before
 * use, since an answer can arrive after the manager is gone.
 */
#include "services/push/one_signal_manager.h"

#include <nlohmann/json.hpp>

#include "platform/push/push_client.h"
#include "services/push/push_post.h"
#include "toolbox/config/game_profile.h"
#include "toolbox/logging/log.h"

namespace Kestrune::ToolBox::Services {
namespace {

using Common::Utilities::Logger::Log;
using GameProfile::GameProfileHandler;

constexpr std::string_view kStacked = "stacked_notifications";

// Text is returned bare because dump() would put quotes round it; any other value is logged as its
// JSON form.
std::string TextOf(const PushPayload& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

void LogPairs(std::string_view format, const PushPayload& map) {
  for (const auto& [key, value] : map.items()) Log::Info(format, key, TextOf(value));
}

// Takes a text member out of the map; false when it is there but no text.
bool TakeText(PushPayload& map, const char* key, std::string& out) {
  const auto found = map.find(key);
  // An absent key counts as success and leaves out untouched, so callers keep the empty text they
  // started with.
  if (found == map.end()) return true;
  if (!found->is_string()) return false;
  // The text is copied before the erase, which destroys the element that found points to.
  out = found->get<std::string>();
  map.erase(found);
  return true;
}

void Deliver(const platform::push::Notification& notification) {
  PushPayload payload;
  if (notification.additionalDataJson) {
    // With exceptions off, bad JSON yields a discarded value instead of a throw. That, like valid
    // JSON that is no object, such as [1], ends as a null payload, and the push still goes on with
    // its body text.
    payload = PushPayload::parse(*notification.additionalDataJson, nullptr, false);
    if (!payload.is_object()) payload = PushPayload();
  }
  PushPayload* data = payload.is_object() ? &payload : nullptr;
  OneSignalManager::Instance().HandleNotification(notification.body, data, notification.isAppInFocus);
}

}  // namespace

std::string OneSignalManager::kOneSignalAppID() {
  std::string id = GameProfileHandler::CurrentProfile().OnesignalIDText();
  Log::Debug("OneSignalManager :: kOneSignalAppID: {0}", id);
  return id;
}

std::string OneSignalManager::kGCMProjectID() { return GameProfileHandler::CurrentProfile().GCMSenderIDText(); }

void OneSignalManager::initialize() {
  SingletonBehaviour::initialize();
  Log::Info("OneSignalManager: initialize");
  auto& client = GetRuntime().Local<platform::push::PushClient>();
  engine::Handle<OneSignalManager> self = this;
  const auto deliver = [self](const platform::push::Notification& notification) {
    if (self) Deliver(notification);
  };
  // The client shows nothing by itself while the game is in focus; every push comes here.
  client.Initialize(kOneSignalAppID(), kGCMProjectID(), {deliver, deliver});
  client.IdsAvailable([self](const std::string& aPlayerID, const std::string& aPushToken) {
    if (OneSignalManager* manager = self.Get()) manager->_onIds(aPlayerID, aPushToken);
  });
}

// Clearing the pointer makes later callbacks skip the listener through their null tests.
void OneSignalManager::OnDestroy() { _listener = nullptr; }

void OneSignalManager::_onIds(const std::string& aPlayerID, const std::string& aPushToken) {
  _playerUID = aPlayerID;
  _pushToken = aPushToken;
  // Both identifiers must be non-empty: a player id that comes with an empty token is stored but
  // reported as not ready.
  const bool ready = m_isReady();
  if (ready) {
    Log::Info("OneSignalManager: We are ready to rummbbbllllllllle!!");
  } else {
    Log::Error("OneSignalManager: Initialization failed!");
  }
  if (_listener != nullptr) _listener->onOneSignalReady(ready);
}

void OneSignalManager::HandleNotification(const std::string& aMessage, PushPayload* aPayload, bool aIsActive) {
  std::string title;
  // The title leaves the payload here, so the listener gets it as an argument and no longer finds
  // it in the data. A missing title becomes empty text, while one such as 7 drops the whole push.
  if (aPayload != nullptr && !TakeText(*aPayload, "title", title)) {
    Log::Warning("OneSignalManager: HandleNotification: Dropping a push whose title is not text");
    return;
  }
  Log::Info("OneSignalManager: Push Recieved: Title: {0}", title);
  Log::Info("OneSignalManager: Push Recieved: Message: {0}", aMessage);
  Log::Info("OneSignalManager: Push Recieved: Player Active: {0}", aIsActive);
  const PushPayload* stacked = nullptr;
  if (aPayload != nullptr) {
    LogPairs("OneSignalManager: Push Recieved: Payload: {0} => {1}", *aPayload);
    const auto found = aPayload->find(kStacked);
    // A member of this name that is not an array is ignored, and the push is handled as an
    // ordinary one.
    if (found != aPayload->end() && found->is_array()) stacked = &*found;
  }
  // Logged ahead of the listener test, so the contents show up even when nobody receives them.
  if (stacked != nullptr) {
    for (std::size_t index = 0; index < stacked->size(); ++index) {
      const auto& element = (*stacked)[index];
      Log::Info("Message => {0}", index);
      if (element.is_object()) LogPairs("Payload => {0} => {1}", element);
    }
  }
  if (_listener == nullptr) {
    Log::Warning("OneSignalManager: HandleNotification: Aborting further processing as there is no Listener set!");
    return;
  }
  if (stacked == nullptr) {
    _listener->onOneSignalPushRecieved(title, aMessage, aPayload, aIsActive);
    return;
  }
  // Each stacked push is delivered on its own, the outer one not at all.
  PushPayload elements = *stacked;
  // The loop works on a copy, so taking texts out of the elements leaves the outer payload's array
  // as it came. An empty array delivers nothing.
  for (auto& element : elements) {
    std::string elementTitle;
    std::string elementMessage;
    // A missing title or message passes as empty text; a wrong type drops that element alone. For
    // example, [{"title":"A"}, 5, {"message":"B"}] gives two calls, with ("A", "") and ("", "B").
    if (!element.is_object() || !TakeText(element, "title", elementTitle) ||
        !TakeText(element, "message", elementMessage)) {
      Log::Warning("OneSignalManager: HandleNotification: Dropping a stacked push that is malformed");
      continue;
    }
    // Tested again on each round because the listener may clear itself during the previous call.
    if (_listener == nullptr) return;
    _listener->onOneSignalPushRecieved(elementTitle, elementMessage, &element, aIsActive);
  }
}

// Gives a send that never reached the client the same false result as a failed post, so the
// listener has one failure path.
void OneSignalManager::_refuse(std::string_view aError) {
  Log::Error(aError);
  if (_listener != nullptr) _listener->onOneSignalPushSent(false);
}

void OneSignalManager::SendPushNotification(const std::vector<std::string>& aPlayerUIDList,
                                            const std::map<std::string, std::string>& aTitleList,
                                            const std::map<std::string, std::string>& aMessageList,
                                            const std::string& aLargeIcon, const PushPayload* aPayload,
                                            const std::string& aStackingGroupName, std::uint32_t aDelayInSeconds) {
  if (aPlayerUIDList.empty() || aTitleList.empty() || aMessageList.empty()) {
    return _refuse("OneSignalManager: SendNotification: Player list, titles and messages cannot be null or empty!");
  }
  if (!aTitleList.contains("en") || !aMessageList.contains("en")) {
    return _refuse("OneSignalManager: SendNotification: An entry for English locale (en) is mandatory!");
  }
  // PushPost only refers to the arguments. That is enough because PostMapOf copies them into JSON
  // and dump() makes the text before this call returns.
  const PushPost post{aPlayerUIDList, aTitleList,         aMessageList,   aLargeIcon,
                      aPayload,       aStackingGroupName, aDelayInSeconds};
  engine::Handle<OneSignalManager> self = this;
  GetRuntime().Local<platform::push::PushClient>().PostNotification(
      PostMapOf(post).dump(),
      [self](const std::string& aAnswer) {
        Log::Info("OneSignalManager: SendNotification: Success: {0}", aAnswer);
        // The listener is looked up when the answer comes, so one set after the send receives the
        // result.
        if (self && self->_listener != nullptr) self->_listener->onOneSignalPushSent(true);
      },
      [self](const std::string& aAnswer) {
        Log::Error("OneSignalManager: SendNotification: Failure: {0}", aAnswer);
        if (self && self->_listener != nullptr) self->_listener->onOneSignalPushSent(false);
      });
}

// Wraps the single texts in one-entry maps under "en", which meets the English check of the other
// overload; even an empty title counts as an entry.
void OneSignalManager::SendPushNotification(const std::vector<std::string>& aPlayerUIDList, const std::string& aTitle,
                                            const std::string& aMessage, const std::string& aLargeIcon,
                                            const PushPayload* aPayload, const std::string& aStackingGroupName,
                                            std::uint32_t aDelayInSeconds) {
  SendPushNotification(aPlayerUIDList, {{"en", aTitle}}, {{"en", aMessage}}, aLargeIcon, aPayload, aStackingGroupName,
                       aDelayInSeconds);
}

void OneSignalManager::setTag(const std::string& aTagName, const std::string& aTagValue) {
  GetRuntime().Local<platform::push::PushClient>().SendTag(aTagName, aTagValue);
}

void OneSignalManager::setTags(const std::map<std::string, std::string>& aTagList) {
  GetRuntime().Local<platform::push::PushClient>().SendTags(aTagList);
}

}  // namespace Kestrune::ToolBox::Services
