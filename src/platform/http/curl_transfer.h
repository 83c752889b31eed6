#pragma once

#include <curl/curl.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/http/curl_transport.h"
#include "platform/http/transport_event.h"

namespace platform::http {

// One request on its easy handle: its options, the reply as it arrives, and how it ended.
class CurlTransfer {
 public:
  using ProgressSink = std::function<void(engine::HttpRequestId id, std::int64_t current, std::int64_t total)>;

  CurlTransfer(engine::HttpRequestId id, engine::HttpRequest request, const CurlTransportOptions& options,
               ProgressSink progressSink);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  // Why the request cannot be sent at all (a malformed address, a scheme other than http or https).
  const std::optional<std::string>& Refusal() const { return refusal_; }
  CURL* Handle() const { return easy_; }
  engine::HttpRequestId Id() const { return id_; }
  int Priority() const { return request_.priority; }
  // Transfers to one scheme, host and port share the per-host connection limit.
  const std::string& HostKey() const { return hostKey_; }

  engine::HttpReply Finish(CURLcode result);

 private:
  bool ParseAddress();
  void Configure(const CurlTransportOptions& options);
  void ConfigureMethod();
  void ConfigureHeaders(const CurlTransportOptions& options);
  void ConfigurePinning(const CurlTransportOptions& options);
  engine::HttpOutcome TimeoutOutcome() const;

  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  static int OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t);

  engine::HttpRequestId id_;
  engine::HttpRequest request_;
  ProgressSink progressSink_;
  CURL* easy_ = nullptr;
  curl_slist* headerList_ = nullptr;
  curl_slist* connectTo_ = nullptr;
  std::string host_;
  std::string hostKey_;
  std::optional<std::string> refusal_;
  engine::HttpReply reply_;
  bool tooLarge_ = false;
  curl_off_t lastReported_ = -1;
  std::string errorBuffer_ = std::string(CURL_ERROR_SIZE, '\0');
};

}  // namespace platform::http
