#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "toolbox/core/singleton_behaviour.h"
#include "toolbox/downloads/download.h"

namespace Kestrune::ToolBox::Common::Utilities {

// The queue of prioritised GET downloads: sent and reaped once per fixed step, highest priority first.
// No caching, merging or retries.
class DownloadManager : public Core::SingletonBehaviour<DownloadManager> {
 public:
  static constexpr std::string_view kTypeName = "DownloadManager";
  static void Describe(engine::TypeBuilder<DownloadManager>& /*type*/) {}

  // The download's id, or empty when the address was refused; then the error callback has already run.
  static std::string get(std::string_view aURL, Download::Priority aPriority, std::string_view aGroup = {},
                         CallbackComplete aCompleteCallback = {}, CallbackError aErrorCallback = {},
                         CallbackProgress aProgressCallback = {});
  std::string _get(std::string_view aURL, Download::Priority aPriority, std::string_view aGroup,
                   CallbackComplete aCompleteCallback, CallbackError aErrorCallback,
                   CallbackProgress aProgressCallback);

  bool Paused() const { return _paused; }
  void SetPaused(bool paused) { _paused = paused; }
  // What waits or runs, in queue order.
  std::vector<std::shared_ptr<Download>> QueuedDownloads();

  void FixedUpdate() override;

 private:
  engine::HttpRequest MakeRequest(Download::Priority priority) const;

  std::vector<std::shared_ptr<Download>> _queue;
  std::vector<std::shared_ptr<Download>> _toRemove;
  std::mutex _queueLock;
  bool _paused = false;
};

}  // namespace Kestrune::ToolBox::Common::Utilities
