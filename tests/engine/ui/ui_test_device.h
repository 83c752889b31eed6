#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/display.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"

namespace ui_testing {

// A screen that keeps what it was shown and plays back queued input, with no window behind it.
class RecordingDisplay final : public engine::Display {
 public:
  glm::ivec2 PixelSize() const override { return size; }
  bool Visible() const override { return visible; }
  void PollEvents(std::vector<engine::InputEvent>& events) override {
    events.insert(events.end(), pending.begin(), pending.end());
    pending.clear();
  }
  void Present(const engine::gfx::DrawList& list) override {
    last = list;
    ++presents;
  }
  engine::gfx::Bitmap Screenshot() override { return {}; }
  void WaitForEvent(double) override {}
  std::string ClipboardText() const override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  void SetTextInputActive(bool active) override { textInput = active; }
  // Out of line: inlined into a caller, GCC 12 at -O2 takes the unused text of a tap's event for read
  // uninitialised, and the warning stops an optimised build.
  [[gnu::noinline]] void Queue(engine::InputEvent event) { pending.push_back(std::move(event)); }

  glm::ivec2 size{1080, 1920};
  bool visible = true;
  std::vector<engine::InputEvent> pending;
  std::optional<engine::gfx::DrawList> last;
  int presents = 0;
  std::string clipboard;
  bool textInput = false;
};

// A device with that display, on a manual clock. At the default size one canvas unit is one pixel.
class UiDevice {
 public:
  explicit UiDevice(glm::ivec2 pixels = {1080, 1920}) : display_(std::make_shared<RecordingDisplay>()) {
    display_->size = pixels;
    engine::World world;
    world.clock = clock_;
    world.display = display_;
    runtime_ = std::make_unique<engine::Runtime>(std::move(world));
  }

  engine::Runtime& runtime() { return *runtime_; }
  RecordingDisplay& display() { return *display_; }
  void Step(double seconds = 1.0 / 60.0) {
    clock_->Advance(seconds);
    runtime_->Frame();
  }

  // Input is given in canvas units and arrives in window pixels, as from a real window.
  glm::vec2 ToPixels(glm::vec2 canvas) const { return runtime_->CanvasOrigin() + canvas * runtime_->PixelsPerUnit(); }
  void Queue(engine::InputEvent event) { display_->Queue(std::move(event)); }
  void Down(glm::vec2 at) { Queue(engine::PointerDown{ToPixels(at)}); }
  void MoveTo(glm::vec2 at) { Queue(engine::PointerMove{ToPixels(at)}); }
  void Up(glm::vec2 at) { Queue(engine::PointerUp{ToPixels(at)}); }
  void Tap(glm::vec2 at) {
    Down(at);
    Up(at);
    Step();
  }
  // A press that moves in steps, one frame each, then lets go.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 5) {
    Down(from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Step();
    }
    Up(to);
    Step();
  }

  // A full-screen canvas.
  engine::GameObject& MakeCanvas(int sortingOrder = 0) {
    engine::GameObject& object = runtime_->CreateObject("canvas");
    object.Rect().SetAnchors({0, 0}, {1, 1});
    object.Rect().SetSizeDelta({0, 0});
    object.AddComponent<engine::ui::Canvas>().SetSortingOrder(sortingOrder);
    return object;
  }

 private:
  std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
  std::shared_ptr<RecordingDisplay> display_;
  std::unique_ptr<engine::Runtime> runtime_;
};

// An object under the parent with its top-left corner at (x, y) of the parent and this size.
inline engine::GameObject& Box(engine::GameObject& parent, const std::string& name, glm::vec2 topLeft, glm::vec2 size) {
  engine::GameObject& object = parent.GetRuntime().CreateObject(name, &parent);
  object.Rect().SetAnchors({0, 0}, {0, 0});
  object.Rect().SetPivot({0, 0});
  object.Rect().SetAnchoredPosition(topLeft);
  object.Rect().SetSizeDelta(size);
  return object;
}

}  // namespace ui_testing
