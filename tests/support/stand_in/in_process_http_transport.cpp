/*
 * Answers a device's HTTP requests inside the process. Send gives each request a seeded due time
 * and queues it, and Poll, which the owner must keep calling, hands the due ones to the server
 * function and calls their handlers. Redirects are followed here, so the caller sees only the
 * final reply.
 */
#include "support/stand_in/in_process_http_transport.h"

#include <curl/curl.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace testing_support {

namespace {

struct UrlFree {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Copies the text because curl's own string has to be given back with curl_free. A part that the
// address lacks gives nothing.
std::optional<std::string> Part(CURLU* url, CURLUPart part) {
  char* raw = nullptr;
  if (curl_url_get(url, part, &raw, 0) != CURLUE_OK || raw == nullptr) return std::nullopt;
  std::string text(raw);
  curl_free(raw);
  return text;
}

std::string LowerCase(std::string text) {
  // std::tolower is undefined for negative values, which a plain char may hold.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The request as the HTTPS front would hand it on; nothing for an address it would never reach.
std::optional<server::http::ServiceRequest> Plain(const engine::HttpRequest& request) {
  std::unique_ptr<CURLU, UrlFree> url(curl_url());
  if (curl_url_set(url.get(), CURLUPART_URL, request.url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  const auto scheme = Part(url.get(), CURLUPART_SCHEME);
  auto host = Part(url.get(), CURLUPART_HOST);
  auto path = Part(url.get(), CURLUPART_PATH);
  if (!scheme || (*scheme != "http" && *scheme != "https") || !host || !path) return std::nullopt;
  server::http::ServiceRequest plain{LowerCase(*host), request.method, *path, {}, request.body};
  for (const auto& [name, value] : request.headers) plain.headers.emplace(LowerCase(name), value);
  plain.query = Part(url.get(), CURLUPART_QUERY).value_or("");
  return plain;
}

// The real client follows this many redirects, as a browser would.
constexpr int kMaxRedirects = 5;

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The name must be given in lower case, as only the reply's keys are converted. The first match
// wins, and a missing header reads as empty.
std::string HeaderValue(const server::http::ServiceReply& reply, std::string_view name) {
  for (const auto& [key, value] : reply.headers) {
    if (LowerCase(key) == name) return value;
  }
  return {};
}

// The request that a redirect leads to: the address resolved against the one asked, and, as curl
// does, a GET in place of a POST unless the status keeps the method.
std::optional<engine::HttpRequest> Redirected(const engine::HttpRequest& request, int status,
                                              const std::string& location) {
  std::unique_ptr<CURLU, UrlFree> url(curl_url());
  if (curl_url_set(url.get(), CURLUPART_URL, request.url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  // Setting a second address on the same handle resolves it against the first: from /a/b, a
  // location of c leads to /a/c.
  if (curl_url_set(url.get(), CURLUPART_URL, location.c_str(), 0) != CURLUE_OK) return std::nullopt;
  auto next = Part(url.get(), CURLUPART_URL);
  if (!next) return std::nullopt;
  engine::HttpRequest followed = request;
  followed.url = std::move(*next);
  if (status != 307 && status != 308) {
    followed.method = "GET";
    followed.body.clear();
  }
  return followed;
}

}  // namespace

InProcessHttpTransport::InProcessHttpTransport(Answer answer, std::shared_ptr<engine::Clock> clock, std::uint64_t seed,
                                               HttpDelays delays)
    : answer_(std::move(answer)), clock_(std::move(clock)), random_(seed), delays_(delays) {}

engine::HttpRequestId InProcessHttpTransport::Send(engine::HttpRequest request, ReplyHandler onReply,
                                                   ProgressHandler onProgress) {
  std::uniform_int_distribution<std::int64_t> delay(delays_.minMs, delays_.maxMs);
  // Never earlier than the request before it. One sent at 1000 ms with a delay of 40 is due at
  // 1040; another sent at 1010 with a delay of 5 would be due at 1015 and is moved to 1040. Ids
  // rise with each call and order the map, so equal times keep the order too.
  lastDueMs_ = std::max(lastDueMs_, Now() + delay(random_));
  const engine::HttpRequestId id = nextId_++;
  pending_.emplace(id, Pending{std::move(request), std::move(onReply), std::move(onProgress), lastDueMs_});
  return id;
}

// Only marks the request. Its handler is still called, with the outcome Aborted, by the next Poll,
// for which a due time of 0 has always passed. An unknown id is ignored.
void InProcessHttpTransport::Abort(engine::HttpRequestId id) {
  if (const auto found = pending_.find(id); found != pending_.end()) {
    found->second.aborted = true;
    found->second.dueMs = 0;
  }
}

void InProcessHttpTransport::Poll() {
  // Handlers may send and abort while being called, so the due ones are taken out first.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->second.dueMs > Now()) {
      ++it;
      continue;
    }
    due.push_back(std::move(it->second));
    it = pending_.erase(it);
  }
  for (auto& request : due) {
    engine::HttpReply reply;
    if (request.aborted) {
      reply.outcome = engine::HttpOutcome::Aborted;
      reply.error = "aborted";
    } else {
      // The server is asked now, when the delay has passed, so the answer reflects its state at
      // this time and not at the time of Send.
      reply = Reply(request.request);
      // The body arrives in one piece, so progress is reported once, already complete.
      if (request.onProgress && reply.outcome == engine::HttpOutcome::Finished) {
        const auto size = static_cast<std::int64_t>(reply.body.size());
        request.onProgress(size, size);
      }
    }
    if (request.onReply) request.onReply(reply);
  }
}

std::int64_t InProcessHttpTransport::Now() const { return std::llround(clock_->Seconds() * 1000.0); }

engine::HttpReply InProcessHttpTransport::Reply(const engine::HttpRequest& request) const {
  engine::HttpReply reply;
  engine::HttpRequest asked = request;
  server::http::ServiceReply answer;
  // Follows at most 5 redirects, so a sixth request is the last one made; if its answer redirects
  // again, the reply is an error.
  for (int redirects = 0;; ++redirects) {
    const auto plain = Plain(asked);
    if (!plain) {
      reply.error = "unsupported address";
      return reply;
    }
    answer = answer_(*plain);
    const std::string location = HeaderValue(answer, "location");
    // A redirect status without a location is handed to the caller as an ordinary reply.
    if (!IsRedirect(answer.status) || location.empty()) break;
    auto next = redirects < kMaxRedirects ? Redirected(asked, answer.status, location) : std::nullopt;
    if (!next) {
      reply.error = "too many or unusable redirects";
      return reply;
    }
    asked = std::move(*next);
  }
  // A body of exactly the allowed size still passes.
  if (answer.body.size() > request.maxReplyBytes) {
    reply.error = "reply too large";
    return reply;
  }
  reply.outcome = engine::HttpOutcome::Finished;
  reply.status = answer.status;
  reply.body = std::move(answer.body);
  reply.headers = std::move(answer.headers);
  if (!answer.contentType.empty()) reply.headers.emplace_back("Content-Type", answer.contentType);
  return reply;
}

}  // namespace testing_support
