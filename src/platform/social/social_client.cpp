/*
 * Signs the user in to the social network and sends calls in their name, with the dialogs
 * supplying the user's decisions. Init restores an earlier sign-in; LogInWithReadPermissions makes
 * a new one, and the other calls need either. All traffic goes through State::Send, and ErrorOf
 * turns a failed reply into the error text of the result. The state is shared, but waiting dialogs
 * and requests hold it only weakly: once the client is gone, their answers are dropped and the
 * caller's callback is not called.
 */
#include "platform/social/social_client.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/prefs/atomic_file.h"
#include "platform/device/stored_secret.h"

namespace platform::social {

namespace {

constexpr std::string_view kSecretFile = "social-secret";
constexpr std::string_view kSessionFile = "social-session";
constexpr std::size_t kSecretBytes = 32;
// Applied both when a sign-in is accepted and when the session file is read, so an id that was
// stored can be read back at the next start.
constexpr std::size_t kMaxIdLength = 64;

// A missing file reads as an empty string, which means no session. An overlong one counts as none
// too: 64 bytes are kept, 65 give an empty id.
std::string ReadSession(const std::filesystem::path& folder) {
  std::ifstream in(folder / kSessionFile, std::ios::binary);
  std::string id((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return id.size() <= kMaxIdLength ? id : std::string();
}

}  // namespace

// Owned by the client alone through a shared_ptr. It also holds the dialogs, so a dialog's stored
// answer must not own the state in turn, or the two would keep each other alive.
struct SocialClient::State {
  explicit State(engine::Runtime& owner) : runtime(owner) {}
  engine::Runtime& runtime;
  std::string version = "v2.11";
  std::shared_ptr<SocialDialogs> dialogs;
  bool initialized = false;
  std::string secret;
  std::string userId;

  const std::filesystem::path& Folder() const { return runtime.GetWorld().dataFolder; }
  // The path comes without a leading slash and goes in as it stands, query string included:
  // "me/login" becomes /v2.11/me/login on the host.
  std::string Url(std::string_view path) const {
    return "https://" + std::string(kHost) + "/" + version + "/" + std::string(path);
  }
  // One call to the network; the reply is handed on only while the client lives.
  void Send(const std::weak_ptr<State>& self, std::string method, std::string path, std::string body,
            std::function<void(State&, const engine::HttpReply&)> done) {
    // Without a network the callback runs at once, before Send returns, so callers must be ready
    // for an answer within their own call.
    engine::HttpReply offline;
    offline.error = "the device has no network";
    const auto& http = runtime.GetWorld().http;
    if (!http) return done(*this, offline);
    engine::HttpRequest request;
    request.method = std::move(method);
    request.url = Url(path);
    request.headers = {{"Content-Type", "application/json"}};
    // The secret alone identifies the caller, not the user id, which is why a sign-in can be sent
    // before any id is known.
    if (!secret.empty()) request.headers.emplace_back("Authorization", "Bearer " + secret);
    request.body = std::move(body);
    // 1 << 20 is 1,048,576 bytes.
    request.maxReplyBytes = std::size_t{1} << 20;
    http->Send(std::move(request), [self, done = std::move(done)](const engine::HttpReply& reply) {
      // The locked pointer keeps the state alive until the callback has returned, even if that
      // callback destroys the client.
      if (auto alive = self.lock()) done(*alive, reply);
    });
  }
};

namespace {

// The network's error text for a reply that is not a success, else empty.
std::string ErrorOf(const engine::HttpReply& reply) {
  // A request that did not finish has no status worth reading, so its outcome is tested first.
  // After that 200 is the one success: a 204 yields "HTTP 204".
  if (reply.outcome != engine::HttpOutcome::Finished) return reply.error.empty() ? "no reply" : reply.error;
  if (reply.status == 200) return {};
  // With exceptions off, a body that is not JSON parses to a discarded value, which is no object,
  // and the status becomes the text.
  const nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
  if (body.is_object() && body.contains("error") && body["error"].is_object() && body["error"].contains("message") &&
      body["error"]["message"].is_string()) {
    return body["error"]["message"].get<std::string>();
  }
  return "HTTP " + std::to_string(reply.status);
}

}  // namespace

SocialClient::SocialClient(engine::Runtime& runtime) : state_(std::make_shared<State>(runtime)) {}
SocialClient::~SocialClient() = default;

void SocialClient::SetGraphVersion(std::string version) { state_->version = std::move(version); }
const std::string& SocialClient::GraphVersion() const { return state_->version; }
void SocialClient::SetDialogs(std::shared_ptr<SocialDialogs> dialogs) { state_->dialogs = std::move(dialogs); }

void SocialClient::Init(InitCallback onInitComplete) {
  // A sign-in of an earlier run holds: the secret and the id the directory gave it are both kept.
  state_->secret = device::KeptSecret(state_->Folder(), kSecretFile, kSecretBytes);
  // Without the secret a stored id is ignored, since no call could be made with it. The completion
  // callback runs before Init returns and may be empty.
  state_->userId = state_->secret.empty() ? std::string() : ReadSession(state_->Folder());
  state_->initialized = true;
  if (onInitComplete) onInitComplete();
}

bool SocialClient::IsInitialized() const { return state_->initialized; }
// Both parts are needed: during a first sign-in the secret is already set while the id is still to
// come.
bool SocialClient::IsLoggedIn() const { return !state_->userId.empty() && !state_->secret.empty(); }

AccessToken SocialClient::CurrentAccessToken() const {
  if (!IsLoggedIn()) return {};
  return {state_->userId, state_->secret};
}

void SocialClient::LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) {
  // A device without dialogs reports a cancelled sign-in, not an error.
  if (!state_->dialogs) {
    callback(LoginResult{true, {}, {}});
    return;
  }
  std::weak_ptr<State> weak = state_;
  // Copied into a JSON array here, because the caller's vector may be gone by the time the user
  // answers.
  nlohmann::json scope = permissions;
  state_->dialogs->AskName([weak, scope, callback](std::optional<std::string> name) {
    auto state = weak.lock();
    if (!state) return;
    if (!name || name->empty()) return callback(LoginResult{true, {}, {}});
    // Fetched only after a name was given, so cancelling leaves the secret as it was. It must be
    // set before Send, which builds the authorization header from it.
    state->secret = device::StoredSecret(state->Folder(), kSecretFile, kSecretBytes);
    if (state->secret.empty()) return callback(LoginResult{false, "the device cannot keep a social identity", {}});
    const std::string body = nlohmann::json{{"first_name", *name}, {"scope", scope}}.dump();
    state->Send(weak, "POST", "me/login", body, [callback](State& alive, const engine::HttpReply& reply) {
      std::string error = ErrorOf(reply);
      const nlohmann::json answer = nlohmann::json::parse(reply.body, nullptr, false);
      // The tests run from left to right, and each allows the next: get<std::string>() throws on a
      // value that is not a string.
      const bool hasId = answer.is_object() && answer.contains("id") && answer["id"].is_string() &&
                         !answer["id"].get<std::string>().empty() &&
                         answer["id"].get<std::string>().size() <= kMaxIdLength;
      if (error.empty() && !hasId) error = "the directory gave no id";
      if (!error.empty()) return callback(LoginResult{false, error, reply.body});
      const std::string id = answer["id"].get<std::string>();
      // The file is written before userId is set: if that fails, the sign-in is reported as an
      // error and the id in memory stays what it was.
      if (!engine::WriteFileAtomically(alive.Folder() / kSessionFile, id)) {
        return callback(LoginResult{false, "the device cannot keep the sign-in", reply.body});
      }
      alive.userId = id;
      callback(LoginResult{false, {}, reply.body});
    });
  });
}

// The reply must be a JSON object; an array with status 200 is still an error. The raw body is
// passed on in both cases, and the parsed answer is shared, so a receiver may keep it beyond the
// callback.
void SocialClient::API(std::string query, GraphCallback callback) {
  if (!IsLoggedIn()) return callback(GraphResult{"not signed in", {}, nullptr});
  state_->Send(state_, "GET", std::move(query), {}, [callback](State&, const engine::HttpReply& reply) {
    std::string error = ErrorOf(reply);
    auto answer = std::make_shared<nlohmann::json>(nlohmann::json::parse(reply.body, nullptr, false));
    if (error.empty() && !answer->is_object()) error = "the answer is no object";
    if (!error.empty()) return callback(GraphResult{error, reply.body, nullptr});
    callback(GraphResult{{}, reply.body, std::move(answer)});
  });
}

// Nobody hears of the outcome, and a signed-out user sends nothing.
void SocialClient::ActivateApp() {
  if (!IsLoggedIn()) return;
  state_->Send(state_, "POST", "me/activities", R"({"event":"activated_app"})",
               [](State&, const engine::HttpReply&) {});
}

// Runs in three steps, each started by the answer to the one before: fetch the friends, let the
// user choose, post the request. An error or a cancel ends the chain with one callback.
void SocialClient::AppRequest(AppRequestOptions options, AppRequestCallback callback) {
  if (!IsLoggedIn()) return callback(AppRequestResult{false, "not signed in", {}});
  if (!state_->dialogs) return callback(AppRequestResult{true, {}, {}});
  std::weak_ptr<State> weak = state_;
  // Asks for a single page of up to 100 friends; no further page is fetched.
  API("me/friends?offset=0&limit=100&fields=id,first_name", [weak, options, callback](const GraphResult& friends) {
    auto state = weak.lock();
    if (!state) return;
    if (!friends.error.empty()) return callback(AppRequestResult{false, friends.error, {}});
    std::vector<SocialDialogs::Candidate> candidates;
    // An empty error guarantees that resultDictionary is set. Without a "data" array the dialog
    // still opens, with no candidates.
    if (const auto data = friends.resultDictionary->find("data");
        data != friends.resultDictionary->end() && data->is_array()) {
      for (const auto& entry : *data) {
        // Entries without a usable id are skipped, as no request could be addressed to them.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) continue;
        const std::string id = entry["id"].get<std::string>();
        if (std::find(options.excludeIds.begin(), options.excludeIds.end(), id) != options.excludeIds.end()) {
          continue;
        }
        candidates.push_back({id, entry.value("first_name", std::string())});
      }
    }
    state->dialogs->ChooseRecipients(
        options, std::move(candidates), [weak, options, callback](std::optional<std::vector<std::string>> chosen) {
          auto chooser = weak.lock();
          if (!chooser) return;
          if (!chosen) return callback(AppRequestResult{true, {}, {}});
          // Every element is a pair starting with a string, so nlohmann builds an object from the
          // list, not an array.
          const std::string body = nlohmann::json{
              {"message", options.message},
              {"to", *chosen},
              {"data", options.data},
              {"title", options.title}}.dump();
          chooser->Send(weak, "POST", "me/apprequests", body, [callback](State&, const engine::HttpReply& reply) {
            const std::string error = ErrorOf(reply);
            if (!error.empty()) return callback(AppRequestResult{false, error, {}});
            const nlohmann::json answer = nlohmann::json::parse(reply.body, nullptr, false);
            std::vector<std::string> to;
            // The result lists the recipients the network confirms, not those chosen; if the reply
            // names none, the list is empty without an error.
            if (answer.is_object() && answer.contains("to") && answer["to"].is_array()) {
              for (const auto& id : answer["to"]) {
                if (id.is_string()) to.push_back(id.get<std::string>());
              }
            }
            callback(AppRequestResult{false, {}, std::move(to)});
          });
        });
  });
}

void SocialClient::FeedShare(FeedShareOptions options, FeedShareCallback callback) {
  if (!IsLoggedIn()) return callback(FeedShareResult{false, "not signed in"});
  if (!state_->dialogs) return callback(FeedShareResult{true, {}});
  std::weak_ptr<State> weak = state_;
  state_->dialogs->ConfirmShare(options, [weak, options, callback](bool confirmed) {
    auto state = weak.lock();
    if (!state) return;
    if (!confirmed) return callback(FeedShareResult{true, {}});
    // Fields left empty are sent as empty strings, not left out.
    const std::string body = nlohmann::json{
        {"to", options.toId},
        {"link", options.link},
        {"name", options.linkName},
        {"caption", options.linkCaption},
        {"description", options.linkDescription},
        {"picture", options.picture},
        {"source",
         options.mediaSource}}.dump();
    state->Send(weak, "POST", "me/feed", body, [callback](State&, const engine::HttpReply& reply) {
      // ErrorOf is empty on success, so the result then carries neither an error nor a cancel.
      callback(FeedShareResult{false, ErrorOf(reply)});
    });
  });
}

}  // namespace platform::social
