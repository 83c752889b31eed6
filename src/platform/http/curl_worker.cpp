/*
 * Runs libcurl transfers on a thread of its own. Start and Cancel leave their work in lists
 * guarded by mutex_ and wake the thread. Each pass of Run takes those lists, starts waiting
 * transfers whose host has room, lets libcurl work and posts the replies of finished ones to
 * events_, which TakeEvents empties. The waiting and running transfers and the per-host counts
 * have no lock: they belong to the worker thread until the destructor has joined it.
 */
#include "platform/http/curl_worker.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform::http {
namespace {

constexpr int kIdlePollMilliseconds = 1000;

// Equal priorities go by lower id: priority 5 with id 7 comes before priority 1 with id 3, and
// that before priority 1 with id 4.
bool ComesFirst(const std::unique_ptr<CurlTransfer>& a, const std::unique_ptr<CurlTransfer>& b) {
  return a->Priority() != b->Priority() ? a->Priority() > b->Priority() : a->Id() < b->Id();
}

}  // namespace

CurlWorker::CurlWorker(CurlTransportOptions options) : options_(std::move(options)) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  if (multi_ == nullptr) {
    curl_global_cleanup();
    throw std::runtime_error("cannot create the HTTP client");
  }
  // With 0, StartWaiting would never find room for a transfer, while libcurl would take 0 as no
  // limit.
  options_.maxConnectionsPerHost = std::max(options_.maxConnectionsPerHost, 1);
  curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(options_.maxConnectionsPerHost));
  // Started last, because Run uses multi_ and options_ at once.
  thread_ = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  curl_multi_wakeup(multi_);
  thread_.join();
  for (auto& [id, transfer] : running_) {
    curl_multi_remove_handle(multi_, transfer->Handle());
  }
  running_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void CurlWorker::Start(engine::HttpRequestId id, engine::HttpRequest request) {
  auto transfer = std::make_unique<CurlTransfer>(
      id, std::move(request), options_,
      [this](engine::HttpRequestId progressId, std::int64_t current, std::int64_t total) {
        Post({progressId, false, current, total, {}});
      });
  // A refused request never reaches the worker thread; its Error reply is queued here, on the
  // calling thread, and comes out of TakeEvents like the others.
  if (const auto& refusal = transfer->Refusal()) {
    engine::HttpReply reply;
    reply.outcome = engine::HttpOutcome::Error;
    reply.error = *refusal;
    Post({id, true, 0, 0, std::move(reply)});
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    incoming_.push_back(std::move(transfer));
  }
  curl_multi_wakeup(multi_);
}

void CurlWorker::Cancel(engine::HttpRequestId id) {
  {
    const std::lock_guard lock(mutex_);
    cancelled_.push_back(id);
  }
  curl_multi_wakeup(multi_);
}

std::vector<TransportEvent> CurlWorker::TakeEvents() {
  const std::lock_guard lock(mutex_);
  return std::exchange(events_, {});
}

void CurlWorker::Post(TransportEvent event) {
  const std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

void CurlWorker::Run() {
  while (TakeCommands()) {
    StartWaiting();
    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
    // A finished transfer frees a connection that a waiting one may take at once.
    if (Reap() > 0) {
      continue;
    }
    // A wakeup sent before this call still ends it at once, so a command queued since TakeCommands
    // does not wait out the timeout.
    curl_multi_poll(multi_, nullptr, 0, kIdlePollMilliseconds, nullptr);
  }
}

// False once the worker is to stop.
bool CurlWorker::TakeCommands() {
  std::vector<engine::HttpRequestId> cancelled;
  {
    const std::lock_guard lock(mutex_);
    if (stopping_) {
      return false;
    }
    // New transfers move over before cancellations are applied, so a request started and cancelled
    // between two passes is found in waiting_.
    for (auto& transfer : incoming_) {
      waiting_.push_back(std::move(transfer));
    }
    incoming_.clear();
    cancelled.swap(cancelled_);
  }
  std::stable_sort(waiting_.begin(), waiting_.end(), ComesFirst);
  for (const engine::HttpRequestId id : cancelled) {
    Drop(id);
  }
  return true;
}

void CurlWorker::Drop(engine::HttpRequestId id) {
  std::erase_if(waiting_, [id](const auto& transfer) { return transfer->Id() == id; });
  const auto found = running_.find(id);
  // A waiting transfer holds no connection, so the count goes down only for a running one. An id
  // that has already finished is ignored.
  if (found == running_.end()) {
    return;
  }
  curl_multi_remove_handle(multi_, found->second->Handle());
  --connectionsPerHost_[found->second->HostKey()];
  running_.erase(found);
}

void CurlWorker::StartWaiting() {
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    int& connections = connectionsPerHost_[(*it)->HostKey()];
    // A full host is passed over rather than waited for, so a transfer of lower priority to
    // another host can start first.
    if (connections >= options_.maxConnectionsPerHost) {
      ++it;
      continue;
    }
    ++connections;
    curl_multi_add_handle(multi_, (*it)->Handle());
    running_.emplace((*it)->Id(), std::move(*it));
    it = waiting_.erase(it);
  }
}

int CurlWorker::Reap() {
  int finished = 0;
  int remaining = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
    if (message->msg != CURLMSG_DONE) {
      continue;
    }
    CurlTransfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is copied and Finish is run before Drop, which invalidates the message and
    // destroys the transfer.
    const CURLcode result = message->data.result;
    Post({transfer->Id(), true, 0, 0, transfer->Finish(result)});
    Drop(transfer->Id());
    ++finished;
  }
  return finished;
}

}  // namespace platform::http
