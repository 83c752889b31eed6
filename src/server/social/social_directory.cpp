/*
 * Answers the social network's HTTP-like calls from the member tables in the backend's database.
 * Handle parses the query and path, lets pictures through without a token, and runs the rest
 * inside the backend's Serve, where the token's digest picks the caller and Route picks the
 * action. Login is the exception: it comes before the caller lookup, since a new member's token is
 * not stored yet. Handlers return a refusal as an ordinary reply, and an exception becomes a plain
 * 500.
 */
#include "server/social/social_directory.h"

#include <charconv>
#include <exception>
#include <nlohmann/json.hpp>

#include "server/backend/text_checks.h"
#include "server/store/secret_hash.h"
#include "wire/backend/endpoints.h"

namespace server::social {
namespace {

constexpr std::size_t kMaxNameBytes = 50;
constexpr std::int64_t kMaxPage = 100;
constexpr std::string_view kPictureAddress = "https://content.tumbleyard.test/content/ludo/avatars/default.png";

SocialReply Refuse(int status, std::string_view message) {
  return {status, nlohmann::json{{"error", {{"message", message}, {"code", status}}}}.dump(), {}};
}

SocialReply Answer(const nlohmann::json& body) { return {200, body.dump(), {}}; }

nlohmann::json ProfileJson(const SocialUser& user) {
  return {{"id", user.id}, {"first_name", user.firstName}, {"locale", "en_US"}};
}

// The prefix must match exactly, case and single space included; "Bearer " with nothing after it
// counts as no token.
std::optional<std::string_view> BearerToken(std::string_view authorization) {
  constexpr std::string_view kPrefix = "Bearer ";
  if (!authorization.starts_with(kPrefix) || authorization.size() == kPrefix.size()) return std::nullopt;
  return authorization.substr(kPrefix.size());
}

// A missing, negative, partly numeric or overflowing value gives the fallback, while one that is
// too large is cut to max. With fallback 25 and max 100, "500" gives 100 and "12x" gives 25.
std::int64_t NumberParam(const QueryParams& params, const char* name, std::int64_t fallback, std::int64_t max) {
  const auto found = params.find(name);
  if (found == params.end()) return fallback;
  std::int64_t value = 0;
  const std::string& text = found->second;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) return fallback;
  return std::min(value, max);
}

// "a=1&b=2" by name; the first of a repeated name holds. Values stay as sent: only numbers are read.
QueryParams ParseQuery(std::string_view query) {
  QueryParams params;
  while (!query.empty()) {
    const auto end = query.find('&');
    const std::string_view pair = query.substr(0, end);
    const auto equals = pair.find('=');
    // emplace leaves an existing name alone, which is what makes the first one hold. Only the
    // first '=' splits, so "a=1=2" gives a the value "1=2", and a bare "a" gets empty text.
    params.emplace(std::string(pair.substr(0, equals)),
                   equals == std::string_view::npos ? std::string() : std::string(pair.substr(equals + 1)));
    query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
  }
  return params;
}

// "/v2.11/me/friends" into its node and edge; nothing for a path of another shape.
std::optional<std::pair<std::string_view, std::string_view>> SplitPath(std::string_view path) {
  if (!path.starts_with("/v")) return std::nullopt;
  // Only the leading slash goes here, so that the next find stops at the slash after the version.
  // "/v2.11/me/friends" becomes "v2.11/me/friends", then "me/friends", then node "me" and edge
  // "friends". The views point into the caller's path and must not outlive it.
  path.remove_prefix(1);
  const auto versionEnd = path.find('/');
  if (versionEnd == std::string_view::npos) return std::nullopt;
  path.remove_prefix(versionEnd + 1);
  const auto nodeEnd = path.find('/');
  const std::string_view node = path.substr(0, nodeEnd);
  const std::string_view edge = nodeEnd == std::string_view::npos ? std::string_view() : path.substr(nodeEnd + 1);
  if (node.empty() || edge.find('/') != std::string_view::npos) return std::nullopt;
  return std::pair{node, edge};
}

}  // namespace

SocialDirectory::SocialDirectory(backend::Backend& backend) : backend_(backend) {
  // users_ is filled before the verifier is registered, because Verify dereferences it without a
  // check. The verifier captures this, so the directory must outlive the backend's use of it.
  backend_.Serve([this](backend::BackendContext& context) { users_.emplace(context.database); });
  backend_.VerifySocialTokensWith(
      [this](std::string_view socialId, std::string_view accessToken) { return Verify(socialId, accessToken); });
}

// Does not enter Serve, since the backend is already held when it calls. A valid token of another
// member fails just like an unknown one.
bool SocialDirectory::Verify(std::string_view socialId, std::string_view accessToken) {
  const auto user = users_->BySecret(store::SecretHash(accessToken));
  return user && user->id == socialId;
}

SocialReply SocialDirectory::Handle(std::string_view method, std::string_view path, std::string_view query,
                                    std::string_view authorization, std::string_view body) {
  const QueryParams params = ParseQuery(query);
  if (body.size() > wire::backend::endpoints::kMaxRequestBytes) return Refuse(413, "the request is too long");
  const auto parts = SplitPath(path);
  // "me" is left out because it means nothing without a token; such a request goes on to the token
  // check.
  if (!parts) return Refuse(404, "no such node");
  // A member's picture is public: an image is fetched as a page would fetch it, with no token.
  if (method == "GET" && parts->second == "picture" && parts->first != "me") return Picture(parts->first);
  const auto token = BearerToken(authorization);
  if (!token) return Refuse(401, "an access token is required");
  SocialReply reply;
  // The lambda fills reply by reference, and its returns leave only the lambda, so each path has
  // to set reply first.
  backend_.Serve([&](backend::BackendContext& context) {
    try {
      if (parts->first == "me" && parts->second == "login") {
        if (method != "POST") {
          reply = Refuse(405, "only POST is answered");
          return;
        }
        reply = context.database.Transaction([&] { return Login(context, *token, body); });
        return;
      }
      const auto caller = users_->BySecret(store::SecretHash(*token));
      if (!caller) {
        reply = Refuse(401, "the access token is not valid");
        return;
      }
      // The whole action shares one transaction, so the several inserts of an app request belong
      // together.
      reply = context.database.Transaction(
          [&] { return Route(context, *caller, method, parts->first, parts->second, params, body); });
    } catch (const std::exception&) {
      // The reason stays here: it may name files or SQL.
      reply = Refuse(500, "the directory could not answer");
    }
  });
  return reply;
}

SocialReply SocialDirectory::Picture(std::string_view node) {
  // Starts as the refusal and is replaced by a redirect only if the member exists.
  SocialReply reply = Refuse(404, "no such member");
  backend_.Serve([&](backend::BackendContext& /*context*/) {
    if (users_->ById(node)) reply = {302, {}, std::string(kPictureAddress)};
  });
  return reply;
}

SocialReply SocialDirectory::Login(backend::BackendContext& context, std::string_view token, std::string_view body) {
  // With exceptions turned off, malformed JSON parses to a discarded value, which is_object
  // rejects along with arrays and plain values.
  const nlohmann::json request = nlohmann::json::parse(body, nullptr, false);
  if (!request.is_object() || !request.contains("first_name") || !request["first_name"].is_string()) {
    return Refuse(400, "first_name is required as text");
  }
  const std::string name = request["first_name"].get<std::string>();
  if (name.empty() || name.size() > kMaxNameBytes || !backend::IsPlainText(name)) {
    return Refuse(400, "the first name must be plain text of 1 to 50 bytes");
  }
  // The fresh id is used only if the token is new; otherwise Join returns the member's existing id
  // with the new name, so logging in again is also how a member renames themselves.
  return Answer(ProfileJson(users_->Join(store::SecretHash(token), context.NewId(), name, context.Now())));
}

// Profiles and pictures of any member may be read, but other edges belong to the caller alone.
// Ownership is checked before the method and the edge name, so an unknown edge on another member
// gives 403, while on the caller's own node a POST to it gives 404 and a GET gives 405.
SocialReply SocialDirectory::Route(backend::BackendContext& context, const SocialUser& caller, std::string_view method,
                                   std::string_view node, std::string_view edge, const QueryParams& params,
                                   std::string_view body) {
  const bool own = node == "me" || node == caller.id;
  if (edge.empty() || edge == "picture") {
    if (method != "GET") return Refuse(405, "only GET is answered");
    const auto user = own ? std::optional(caller) : users_->ById(node);
    if (!user) return Refuse(404, "no such member");
    if (edge == "picture") return {302, {}, std::string(kPictureAddress)};
    return Answer(ProfileJson(*user));
  }
  if (!own) return Refuse(403, "only the member's own edges can be read");
  if (edge == "friends" && method == "GET") return Friends(caller, params);
  if (method != "POST") return Refuse(405, "only POST is answered");
  if (edge == "activities") {
    users_->Activated(caller.id, context.Now());
    return Answer({{"success", true}});
  }
  if (edge == "apprequests") return Request(context, caller, body);
  if (edge == "feed") {
    const nlohmann::json post = nlohmann::json::parse(body, nullptr, false);
    if (!post.is_object()) return Refuse(400, "a post is a JSON object");
    return Answer({{"id", std::to_string(users_->AddPost(caller.id, post.dump(), context.Now()))}});
  }
  return Refuse(404, "no such edge");
}

SocialReply SocialDirectory::Friends(const SocialUser& caller, const QueryParams& params) {
  const std::int64_t offset = NumberParam(params, "offset", 0, std::numeric_limits<std::int64_t>::max());
  const std::int64_t limit = NumberParam(params, "limit", 25, kMaxPage);
  nlohmann::json data = nlohmann::json::array();
  for (const auto& user : users_->Others(caller.id, offset, limit)) data.push_back(ProfileJson(user));
  // total_count ignores paging: with 60 other members, offset 50 and limit 25, data holds 10
  // entries and total_count is 60.
  return Answer({{"data", std::move(data)}, {"summary", {{"total_count", users_->CountOthers(caller.id)}}}});
}

SocialReply SocialDirectory::Request(backend::BackendContext& context, const SocialUser& caller,
                                     std::string_view body) {
  const nlohmann::json request = nlohmann::json::parse(body, nullptr, false);
  if (!request.is_object() || !request.contains("to") || !request["to"].is_array() || request["to"].empty()) {
    return Refuse(400, "to is required as a list of members");
  }
  std::vector<std::string> recipients;
  for (const auto& id : request["to"]) {
    // The type test must come first, because get<std::string>() throws on a non-string. All
    // recipients are checked before anything is stored, so one bad id means no rows.
    if (!id.is_string() || id.get<std::string>() == caller.id || !users_->ById(id.get<std::string>())) {
      return Refuse(400, "every recipient must be another member");
    }
    recipients.push_back(id.get<std::string>());
  }
  const std::int64_t id = users_->AddRequest(caller.id, recipients, request.dump(), context.Now());
  return Answer({{"request", std::to_string(id)}, {"to", recipients}});
}

}  // namespace server::social
