#pragma once

#include <curl/curl.h>

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http/curl_transfer.h"
#include "platform/http/curl_transport.h"
#include "platform/http/transport_event.h"

namespace platform::http {

// The thread that runs every transfer of one transport on a curl multi handle. Requests wait, higher
// priority first, until their host has a free connection. Start, Cancel and TakeEvents may be
// called from one other thread; a cancelled request posts nothing more.
class CurlWorker {
 public:
  explicit CurlWorker(CurlTransportOptions options);
  ~CurlWorker();
  CurlWorker(const CurlWorker&) = delete;
  CurlWorker& operator=(const CurlWorker&) = delete;

  void Start(engine::HttpRequestId id, engine::HttpRequest request);
  void Cancel(engine::HttpRequestId id);
  std::vector<TransportEvent> TakeEvents();

 private:
  void Run();
  bool TakeCommands();
  void Drop(engine::HttpRequestId id);
  void StartWaiting();
  int Reap();
  void Post(TransportEvent event);

  CurlTransportOptions options_;
  CURLM* multi_ = nullptr;

  std::mutex mutex_;
  std::vector<std::unique_ptr<CurlTransfer>> incoming_;
  std::vector<engine::HttpRequestId> cancelled_;
  std::vector<TransportEvent> events_;
  bool stopping_ = false;

  // The worker thread's own.
  std::vector<std::unique_ptr<CurlTransfer>> waiting_;
  std::map<engine::HttpRequestId, std::unique_ptr<CurlTransfer>> running_;
  std::map<std::string, int> connectionsPerHost_;

  std::thread thread_;
};

}  // namespace platform::http
