#include "toolbox/downloads/download_manager.h"

#include <algorithm>

#include "toolbox/downloads/absolute_url.h"
#include "toolbox/logging/log.h"
#include "toolbox/util/device_info.h"

namespace Kestrune::ToolBox::Common::Utilities {

using Logger::Log;

std::string DownloadManager::get(std::string_view aURL, Download::Priority aPriority, std::string_view aGroup,
                                 CallbackComplete aCompleteCallback, CallbackError aErrorCallback,
                                 CallbackProgress aProgressCallback) {
  return Instance()._get(aURL, aPriority, aGroup, std::move(aCompleteCallback), std::move(aErrorCallback),
                         std::move(aProgressCallback));
}

std::string DownloadManager::_get(std::string_view aURL, Download::Priority aPriority, std::string_view aGroup,
                                  CallbackComplete aCompleteCallback, CallbackError aErrorCallback,
                                  CallbackProgress aProgressCallback) {
  std::optional<std::string> url;
  std::string error;
  if (aURL.empty()) {
    error = toolkit::Format("Malformed URL => {0}", aURL);
  } else if (url = AbsoluteHttpUrl(aURL); !url) {
    error = toolkit::Format("Unsupported URL => {0}", aURL);
  }
  if (!error.empty()) {
    Log::Error("DOWNLOAD: {0}", error);
    if (aErrorCallback) aErrorCallback(nullptr, error);
    return {};
  }
  Log::Debug("DOWNLOAD: Valid URL => {0}", *url);
  const engine::World& world = GetRuntime().GetWorld();
  auto download = std::make_shared<Download>(*url, aGroup.empty() ? std::string("default") : std::string(aGroup),
                                             aPriority, MakeRequest(aPriority), world.http, world.clock);
  download->OnComplete = std::move(aCompleteCallback);
  download->OnError = std::move(aErrorCallback);
  download->OnProgress = std::move(aProgressCallback);
  {
    std::lock_guard lock(_queueLock);
    _queue.push_back(download);
    std::stable_sort(_queue.begin(), _queue.end(),
                     [](const auto& a, const auto& b) { return a->PriorityInQueue() > b->PriorityInQueue(); });
  }
  Log::Debug("DOWNLOAD: {0}: Queued => {1}", download->UID(), download->URL());
  return download->UID();
}

engine::HttpRequest DownloadManager::MakeRequest(Download::Priority priority) const {
  const engine::World& world = GetRuntime().GetWorld();
  engine::HttpRequest request;
  request.method = "GET";
  request.priority = static_cast<int>(priority);
  request.headers = {
      {"User-Agent", toolkit::Format("{0}/{1} ({2}) ({3})", world.applicationId, world.applicationVersion,
                                     OperatingSystemDescription(), kPlatformName)},
      {"Accept-Encoding", "gzip"},
  };
  return request;
}

std::vector<std::shared_ptr<Download>> DownloadManager::QueuedDownloads() {
  std::lock_guard lock(_queueLock);
  return _queue;
}

void DownloadManager::FixedUpdate() {
  std::vector<std::shared_ptr<Download>> toSend;
  {
    std::lock_guard lock(_queueLock);
    _toRemove.clear();
    for (const auto& download : _queue) {
      switch (download->State()) {
        case Download::RequestState::Initial:
          if (!_paused) toSend.push_back(download);
          break;
        case Download::RequestState::Queued:
          break;
        case Download::RequestState::Processing:
          if (!download->TimerEnabled()) download->SetTimerEnabled(true);
          break;
        default:
          _toRemove.push_back(download);
      }
    }
    std::erase_if(_queue, [this](const auto& download) {
      return std::find(_toRemove.begin(), _toRemove.end(), download) != _toRemove.end();
    });
  }
  // Sent outside the lock: a request that fails at once calls back into callers that may queue again.
  for (const auto& download : toSend) download->begin();
}

}  // namespace Kestrune::ToolBox::Common::Utilities
