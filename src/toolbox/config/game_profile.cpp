/*
 * Supplies the build's profile, parsed from a resource when it is first needed. CurrentProfile
 * looks in a ProfileSlot held by the current Runtime, and on a miss loads the text and passes it
 * to Parse. Only a successful parse is cached, so a failure leads to a new attempt at the next
 * call.
 */
#include "toolbox/config/game_profile.h"

#include <nlohmann/json.hpp>

#include "engine/assets/console.h"
#include "engine/assets/resources.h"
#include "engine/core/runtime.h"

namespace Kestrune::GameProfile {

namespace {

// current stays null until a parse succeeds; empty is what callers get meanwhile. Both live in the
// slot, so CurrentProfile can return a reference to either.
struct ProfileSlot {
  std::shared_ptr<const GameProfileHandler::GameProfileData> current;
  GameProfileHandler::GameProfileData empty;
};

// True means "no objection", not "found": an absent or null member leaves out unchanged and
// passes, and a member that is not a string fails.
bool ReadText(const nlohmann::json& object, const char* key, std::string& out) {
  auto found = object.find(key);
  if (found == object.end() || found->is_null()) return true;
  if (!found->is_string()) return false;
  out = found->get<std::string>();
  return true;
}

bool ReadFlag(const nlohmann::json& object, const char* key, bool& out) {
  auto found = object.find(key);
  if (found == object.end() || found->is_null()) return true;
  if (!found->is_boolean()) return false;
  out = found->get<bool>();
  return true;
}

}  // namespace

std::shared_ptr<const GameProfileHandler::GameProfileData> GameProfileHandler::GameProfileData::Parse(
    std::string_view json, std::string* error) {
  // With exceptions turned off, malformed text gives a discarded value, which the object check
  // below refuses.
  auto object = nlohmann::json::parse(json, nullptr, false);
  if (!object.is_object()) {
    if (error != nullptr) *error = "not a JSON object";
    return nullptr;
  }
  auto data = std::make_shared<GameProfileData>();
  // The chain stops at the first member of the wrong type, and the partly filled data is then
  // dropped. Missing members keep their defaults, so "{}" is a valid profile.
  bool valid = ReadText(object, "onesignal_id", data->onesignalId_) &&
               ReadText(object, "gcm_sender_id", data->gcmSenderId_) && ReadText(object, "base_url", data->baseUrl_) &&
               ReadText(object, "server_ip", data->serverIp_) &&
               ReadFlag(object, "use_server_ip_forcefully", data->useIpForcefully_) &&
               ReadText(object, "playfab_app_id", data->playFabAppId_) &&
               ReadText(object, "appmetrica_api_key", data->appMetricaApiKey_);
  if (!valid) {
    if (error != nullptr) *error = "a member has the wrong type";
    return nullptr;
  }
  return data;
}

const GameProfileHandler::GameProfileData& GameProfileHandler::CurrentProfile() {
  engine::Runtime& runtime = engine::Runtime::Current();
  auto& slot = runtime.Local<ProfileSlot>();
  if (slot.current) return *slot.current;
  auto& console = runtime.Local<engine::Console>();
  auto text = runtime.Local<engine::Resources>().Text(kGameProfileFilePath);
  if (!text) {
    console.LogError("GameProfileHandler:CurrentProfile:Couldn't find GameProfile file");
    return slot.empty;
  }
  if (text->empty()) {
    console.LogError("GameProfileHandler:CurrentProfile:GameProfile file is empty");
    return slot.empty;
  }
  std::string error;
  // On failure Parse returns null, which leaves the slot uncached and makes the next call read the
  // resource again.
  slot.current = GameProfileData::Parse(*text, &error);
  if (!slot.current) {
    console.LogError("GameProfileHandler:CurrentProfile:GameProfile file is unreadable => " + error);
    return slot.empty;
  }
  return *slot.current;
}

}  // namespace Kestrune::GameProfile
