/*
 * Shares a text, with a picture of the screen on request, in steps spread over frames. Share opens
 * at once without a screenshot name; with one it registers the object as a frame system, whose
 * first EndOfFrame captures the screen and a later one unregisters it and opens. processing_
 * stands for that registration, and captured_ tells the two stages apart.
 */
#include "platform/share/share_sheet.h"

#include "engine/core/runtime.h"
#include "engine/prefs/atomic_file.h"
#include "engine/window/png_writer.h"

namespace platform::share {
namespace {

// The name comes from the caller; it may name a file in the data folder and nothing outside it.
bool IsPlainFileName(const std::string& name) {
  // filename() drops the folders, so "shots/a.png" differs from its last part and fails; "." and
  // ".." equal theirs and need their own tests.
  const std::filesystem::path path(name);
  return !name.empty() && path == path.filename() && name != "." && name != ".." &&
         name.find('\0') == std::string::npos;
}

}  // namespace

ShareSheet::ShareSheet(engine::Runtime& runtime) : runtime_(runtime) {}

ShareSheet::~ShareSheet() {
  if (processing_) runtime_.RemoveSystem(*this);
}

void ShareSheet::Share(ShareRequest request) {
  // Stored even while a share waits; a new screenshot name counts only if the capture has not
  // happened yet.
  request_ = std::move(request);
  if (processing_) return;
  if (request_.screenshotName.empty()) {
    screenshot_.clear();
    Open();
    return;
  }
  processing_ = true;
  captured_ = false;
  runtime_.AddSystem(*this);
}

void ShareSheet::EndOfFrame() {
  if (!captured_) {
    screenshot_ = CaptureScreen();
    captured_ = true;
    opensAt_ = runtime_.GetTime().time + kScreenshotWaitSeconds;
    return;
  }
  // After a capture at 12.0 the sheet opens from 13.0 on; the tolerance keeps rounding from
  // costing another frame.
  if (runtime_.GetTime().time + 1e-9 < opensAt_) return;
  runtime_.RemoveSystem(*this);
  // Cleared before Open, so that a handler of `shown` can start a new share.
  processing_ = false;
  Open();
}

double ShareSheet::NextFrameDue() const { return runtime_.GetTime().realtimeSinceStartup; }

// Empty when there is no screen to capture or nowhere to keep the picture: the text is shared alone.
std::filesystem::path ShareSheet::CaptureScreen() const {
  const engine::World& world = runtime_.GetWorld();
  if (!world.display || world.dataFolder.empty() || !IsPlainFileName(request_.screenshotName)) return {};
  const std::filesystem::path path = world.dataFolder / request_.screenshotName;
  if (!engine::EnsurePrivateFolder(world.dataFolder)) return {};
  return engine::window::WritePng(world.display->Screenshot(), path) ? path : std::filesystem::path();
}

void ShareSheet::Open() {
  SharedContent content{"text/html", {}, request_.subject, request_.message, request_.chooserTitle};
  if (!screenshot_.empty()) {
    content.type = "image/png";
    content.streamAddress = "file://" + screenshot_.string();
  }
  if (const auto& display = runtime_.GetWorld().display) display->SetClipboardText(content.text);
  shown.Raise(content);
}

}  // namespace platform::share
