#include "platform/http/curl_transfer.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "platform/http/pinned_host_match.h"

namespace platform::http {
namespace {

struct UrlFree {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::string UrlPart(CURLU* url, CURLUPart part, unsigned int flags = 0) {
  char* value = nullptr;
  if (curl_url_get(url, part, &value, flags) != CURLUE_OK || value == nullptr) {
    return {};
  }
  std::string text(value);
  curl_free(value);
  return text;
}

long Milliseconds(double seconds) { return seconds > 0 ? static_cast<long>(seconds * 1000) : 0L; }

bool IsHeader(const std::string& name, std::string_view wanted) {
  return std::equal(name.begin(), name.end(), wanted.begin(), wanted.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

CurlTransfer::CurlTransfer(engine::HttpRequestId id, engine::HttpRequest request, const CurlTransportOptions& options,
                           ProgressSink progressSink)
    : id_(id), request_(std::move(request)), progressSink_(std::move(progressSink)) {
  if (!ParseAddress()) {
    return;
  }
  easy_ = curl_easy_init();
  if (easy_ == nullptr) {
    refusal_ = "cannot create a transfer";
    return;
  }
  Configure(options);
}

CurlTransfer::~CurlTransfer() {
  if (easy_ != nullptr) {
    curl_easy_cleanup(easy_);
  }
  curl_slist_free_all(headerList_);
  curl_slist_free_all(connectTo_);
}

bool CurlTransfer::ParseAddress() {
  const std::unique_ptr<CURLU, UrlFree> url(curl_url());
  if (!url || curl_url_set(url.get(), CURLUPART_URL, request_.url.c_str(), 0) != CURLUE_OK) {
    refusal_ = "Malformed URL";
    return false;
  }
  const std::string scheme = UrlPart(url.get(), CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") {
    refusal_ = "Unsupported URL scheme: " + scheme;
    return false;
  }
  host_ = UrlPart(url.get(), CURLUPART_HOST);
  hostKey_ = scheme + "://" + host_ + ":" + UrlPart(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  return true;
}

void CurlTransfer::Configure(const CurlTransportOptions& options) {
  curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
  curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_.data());
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_TCP_NODELAY, 1L);
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, static_cast<long>(options.maxRedirects));
  curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "gzip");
  const double connectTimeout =
      request_.connectTimeoutSeconds > 0 ? request_.connectTimeoutSeconds : options.connectTimeoutSeconds;
  curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(connectTimeout));
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, Milliseconds(request_.timeoutSeconds));
  curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.maxReplyBytes));
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnProgress);
  curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
  ConfigureMethod();
  ConfigureHeaders(options);
  ConfigurePinning(options);
}

void CurlTransfer::ConfigureMethod() {
  if (request_.method == "GET") {
    curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    return;
  }
  if (request_.method == "HEAD") {
    curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    return;
  }
  if (request_.method != "POST") {
    curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
  }
  if (request_.method == "POST" || !request_.body.empty()) {
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
  }
}

void CurlTransfer::ConfigureHeaders(const CurlTransportOptions& options) {
  // A body is sent at once rather than after waiting for "100 Continue".
  headerList_ = curl_slist_append(headerList_, "Expect:");
  for (const auto& [name, value] : request_.headers) {
    // Compression is asked for, and undone, by the transfer itself.
    if (IsHeader(name, "Accept-Encoding")) {
      continue;
    }
    // "Name;" is how curl sends a header with an empty value.
    std::string line = name;
    line += value.empty() ? ";" : ": ";
    line += value;
    headerList_ = curl_slist_append(headerList_, line.c_str());
  }
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
  if (!options.userAgent.empty()) {
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, options.userAgent.c_str());
  }
}

// A pinned host's name is connected to its fixed address, never through a proxy, and its key must
// match the pin; that pin takes the place of the certificate chain, which a self-made key lacks.
void CurlTransfer::ConfigurePinning(const CurlTransportOptions& options) {
  const PinnedHost* pinned = FindPinnedHost(options.pinnedHosts, host_);
  if (pinned == nullptr) {
    return;
  }
  // Any name is sent there, so that a redirect to another of the server's names, such as its content
  // host, reaches it too; the key pin still holds for every connection of the transfer.
  const std::string entry = "::" + pinned->address;
  connectTo_ = curl_slist_append(connectTo_, entry.c_str());
  curl_easy_setopt(easy_, CURLOPT_CONNECT_TO, connectTo_);
  curl_easy_setopt(easy_, CURLOPT_PROXY, "");
  if (!pinned->publicKeyPin.empty()) {
    curl_easy_setopt(easy_, CURLOPT_PINNEDPUBLICKEY, pinned->publicKeyPin.c_str());
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 0L);
    // The stand-in's connections take the cheapest key exchange first, whatever the system prefers:
    // P-384, which some systems put first, takes both ends about twenty times as long.
    curl_easy_setopt(easy_, CURLOPT_SSL_EC_CURVES, "X25519:P-256");
    // The stand-in closes a connection that has waited a second for its next request. One idle that
    // long is not taken again: a request written to it can find it closed, and with a handful such
    // connections cached, every retry did.
    curl_easy_setopt(easy_, CURLOPT_MAXAGE_CONN, 0L);
  }
}

}  // namespace platform::http
