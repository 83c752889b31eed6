#pragma once

#include <filesystem>
#include <string>

#include "engine/core/event.h"
#include "engine/core/frame_system.h"

namespace engine {
class Runtime;
}

namespace platform::share {

struct ShareRequest {
  std::string message;
  std::string subject;
  std::string chooserTitle;
  std::string screenshotName;  // a file name in the data folder; empty: no screenshot
};

// What the sheet shows, and what an app picked from it would receive.
struct SharedContent {
  std::string type;           // "text/html", or "image/png" with a screenshot
  std::string streamAddress;  // "file://" and the screenshot's path; empty without one
  std::string subject;
  std::string text;
  std::string chooserTitle;
};

// The share sheet of this device: it copies the text to the clipboard and raises `shown` for the
// game's own share screen. With a screenshot name, the screen is captured at the end of the frame and
// the sheet opens a second of game time later; a request in that wait opens nothing new, and the one
// sheet shows the latest request's texts.
class ShareSheet final : public engine::FrameSystem {
 public:
  static constexpr double kScreenshotWaitSeconds = 1.0;

  explicit ShareSheet(engine::Runtime& runtime);
  ~ShareSheet() override;
  ShareSheet(const ShareSheet&) = delete;
  ShareSheet& operator=(const ShareSheet&) = delete;

  void Share(ShareRequest request);
  bool Processing() const { return processing_; }

  engine::Event<const SharedContent&> shown;

  void EndOfFrame() override;
  // Registered only while a share is on its way: its screenshot and its opening need frames.
  double NextFrameDue() const override;

 private:
  std::filesystem::path CaptureScreen() const;
  void Open();

  engine::Runtime& runtime_;
  ShareRequest request_;
  std::filesystem::path screenshot_;
  double opensAt_ = 0;
  bool captured_ = false;
  bool processing_ = false;
};

}  // namespace platform::share
