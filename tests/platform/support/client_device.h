#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/display.h"
#include "engine/core/runtime.h"
#include "platform/support/scratch_folder.h"

namespace platform_tests {

// A screen that shows nothing and remembers what went to the clipboard.
class RecordingDisplay final : public engine::Display {
 public:
  glm::ivec2 PixelSize() const override { return {4, 4}; }
  bool Visible() const override { return true; }
  void PollEvents(std::vector<engine::InputEvent>& /*events*/) override {}
  void Present(const engine::gfx::DrawList& /*list*/) override {}
  engine::gfx::Bitmap Screenshot() override { return engine::gfx::Bitmap(4, 4); }
  void WaitForEvent(double /*timeoutSeconds*/) override {}
  std::string ClipboardText() const override { return clipboard.empty() ? std::string() : clipboard.back(); }
  void SetClipboardText(const std::string& text) override { clipboard.push_back(text); }
  void SetTextInputActive(bool /*active*/) override {}

  std::vector<std::string> clipboard;
};

// A device with a manual clock and a data folder of its own, with or without a screen.
class ClientDevice {
 public:
  explicit ClientDevice(bool withDisplay = false, bool withDataFolder = true);
  engine::Runtime& runtime() { return *runtime_; }
  engine::ManualClock& clock() { return *clock_; }
  RecordingDisplay& display() { return *display_; }
  std::filesystem::path dataFolder() const { return folder_.path() / "data"; }
  void Step(double seconds = 1.0 / 60.0);
  // Frames of 1/60 s until the clock has advanced by the total.
  void Run(double totalSeconds);
  // The analytics file's records, one JSON text a line.
  std::vector<std::string> AnalyticsLines() const;

 private:
  ScratchFolder folder_;
  std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
  std::shared_ptr<RecordingDisplay> display_ = std::make_shared<RecordingDisplay>();
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace platform_tests
