/*
 * Talks to a video network through JSON posts and times the playback itself. Configure stores the
 * zones, RequestAd hands a loaded video to its handler, and Show starts the playing time.
 * BeforeUpdate then ends the playback and announces expired videos, while NextFrameDue tells the
 * runtime when that work is next due. The client holds loaded videos weakly until they are shown,
 * so whoever receives one must keep it.
 */
#include "platform/ads/ad_network_client.h"

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "wire/ads/ad_endpoints.h"

namespace platform::ads {

namespace {

// A missing field and one of another type both read as empty, which callers treat as absent.
std::string Text(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Clamps before narrowing to int: -5 gives 0 and 2000000 gives 1000000. A fraction or a quoted
// number gives 0.
int Whole(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || !found->is_number_integer()) return 0;
  return static_cast<int>(std::clamp<std::int64_t>(found->get<std::int64_t>(), 0, 1'000'000));
}

}  // namespace

AdNetworkClient::AdNetworkClient(engine::Runtime& runtime, std::string network)
    : runtime_(runtime), network_(std::move(network)) {
  runtime_.AddSystem(*this);
}

AdNetworkClient::~AdNetworkClient() { runtime_.RemoveSystem(*this); }

double AdNetworkClient::Now() const { return runtime_.GetWorld().clock->Seconds(); }

// Status 0 stands for a request that did not finish. Without HTTP, done runs before Post returns,
// so callers must have their state ready beforehand.
void AdNetworkClient::Post(const std::string& call, const std::string& body, Reply done) {
  const auto& http = runtime_.GetWorld().http;
  if (!http) return done(0, {});
  engine::HttpRequest request;
  request.method = "POST";
  request.url = "https://" + std::string(wire::ads::kHost) + "/" + network_ + "/" + call;
  request.headers = {{"Content-Type", "application/json"}};
  request.body = body;
  request.maxReplyBytes = std::size_t{64} << 10;
  // The callbacks capture the client itself; this token lets a reply that arrives after its
  // destruction be dropped.
  std::weak_ptr<Alive> alive = alive_;
  http->Send(std::move(request), [alive, done = std::move(done)](const engine::HttpReply& reply) {
    if (alive.expired()) return;
    done(reply.outcome == engine::HttpOutcome::Finished ? reply.status : 0, reply.body);
  });
}

void AdNetworkClient::Configure(std::string appId, std::string userId, std::vector<std::string> zoneIds) {
  appId_ = std::move(appId);
  userId_ = std::move(userId);
  const std::string body = nlohmann::json{{"app_id", appId_}, {"user_id", userId_}, {"zones", zoneIds}}.dump();
  Post("configure", body, [this](int status, const std::string& reply) {
    // With exceptions off, a malformed or empty body parses to a discarded value, which fails the
    // is_object test.
    const nlohmann::json answer = nlohmann::json::parse(reply, nullptr, false);
    std::vector<AdZone> zones;
    if (status == 200 && answer.is_object() && answer.contains("zones") && answer["zones"].is_array()) {
      for (const auto& zone : answer["zones"]) {
        if (!zone.is_object() || Text(zone, "id").empty()) continue;
        zones.push_back(
            {Text(zone, "id"), zone.value("rewarded", false), Text(zone, "reward_name"), Whole(zone, "reward_amount")});
      }
    }
    // A failed or empty answer leaves earlier zones and the configured state as they were, but the
    // handler still gets the empty list.
    if (!zones.empty()) {
      zones_ = zones;
      configured_ = true;
    }
    if (handlers_.configured) handlers_.configured(zones);
  });
}

std::optional<AdZone> AdNetworkClient::Zone(const std::string& zoneId) const {
  for (const auto& zone : zones_) {
    if (zone.id == zoneId) return zone;
  }
  return std::nullopt;
}

void AdNetworkClient::RequestAd(const std::string& zoneId, const AdOptions& options) {
  nlohmann::json request = {{"app_id", appId_}, {"user_id", userId_}, {"zone", zoneId}};
  if (options.age) request["age"] = *options.age;
  if (!options.gender.empty()) request["gender"] = options.gender;
  Post("ads", request.dump(), [this, zoneId](int status, const std::string& reply) {
    const nlohmann::json answer = nlohmann::json::parse(reply, nullptr, false);
    if (status != 200 || !answer.is_object() || Text(answer, "ad").empty()) {
      if (handlers_.loadFailed) handlers_.loadFailed(zoneId);
      return;
    }
    // Expiry counts from the reply's arrival: 600 seconds received at clock time 1000 gives 1600.
    // A missing expires_in counts as 0, so that video is expired at once.
    auto ad =
        std::make_shared<LoadedAd>(LoadedAd{Text(answer, "ad"), zoneId, static_cast<double>(Whole(answer, "seconds")),
                                            Now() + static_cast<double>(Whole(answer, "expires_in"))});
    watched_.push_back(ad);
    if (handlers_.loaded) handlers_.loaded(ad);
  });
}

bool AdNetworkClient::Expired(const LoadedAd& ad) const { return Now() >= ad.expiresAt; }

// The playing time runs from here with or without a presenter, and the client now shares ownership
// of the video until it ends.
bool AdNetworkClient::Show(const std::shared_ptr<LoadedAd>& ad) {
  if (playing_ || !ad || Expired(*ad)) return false;
  playing_ = ad;
  playingUntil_ = Now() + ad->seconds;
  if (presenter_) presenter_->Begin(*ad);
  return true;
}

double AdNetworkClient::NextFrameDue() const {
  double due = playing_ ? playingUntil_ : engine::kNoFrameDue;
  for (const auto& entry : watched_) {
    if (auto ad = entry.lock()) due = std::min(due, ad->expiresAt);
  }
  if (due == engine::kNoFrameDue) return due;
  // Those times are on the device's clock; frames count from the runtime's start.
  return runtime_.GetTime().realtimeSinceStartup + (due - Now());
}

void AdNetworkClient::BeforeUpdate() {
  // Ending the playback first takes the finished video off the watch list, so the sweep below
  // cannot announce it as expiring.
  if (playing_ && Now() >= playingUntil_) Finish();
  const double now = Now();
  // Expired videos are collected first and announced after the sweep, so a handler may change the
  // watch list. The strong references keep them alive meanwhile.
  std::vector<std::shared_ptr<LoadedAd>> expiring;
  std::erase_if(watched_, [&](const std::weak_ptr<LoadedAd>& entry) {
    auto ad = entry.lock();
    if (!ad) return true;
    if (ad == playing_ || now < ad->expiresAt) return false;
    expiring.push_back(std::move(ad));
    return true;
  });
  for (const auto& ad : expiring) {
    if (handlers_.expiring) handlers_.expiring(ad);
  }
}

void AdNetworkClient::Finish() {
  // Cleared before the presenter and the handlers run, so that they already find nothing playing
  // and may show another video.
  auto ad = std::exchange(playing_, nullptr);
  std::erase_if(watched_, [&ad](const std::weak_ptr<LoadedAd>& entry) { return entry.lock() == ad; });
  if (presenter_) presenter_->End();
  const std::string body = nlohmann::json{{"app_id", appId_}}.dump();
  // The callback's copy keeps the video alive until the reply. A failed completion still reports a
  // reward, with success false and amount 0, and then the closing.
  Post("ads/" + ad->id + "/complete", body, [this, ad](int status, const std::string& reply) {
    const nlohmann::json answer = nlohmann::json::parse(reply, nullptr, false);
    const bool success = status == 200 && answer.is_object();
    if (handlers_.reward) {
      handlers_.reward(ad->zoneId, success, success ? Text(answer, "reward_name") : std::string(),
                       success ? Whole(answer, "reward_amount") : 0);
    }
    if (handlers_.closed) handlers_.closed(ad);
  });
}

}  // namespace platform::ads
