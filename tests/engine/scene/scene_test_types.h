/*
 * Gives scene tests a handful of described components and a device to run them on. The components
 * name their scene fields in Describe, and SceneDevice makes the four types known to its runtime
 * before it hands out the library, so a scene loaded through library() can use them. Step then
 * drives frames on a clock that the test moves by hand, which keeps results independent of real
 * time.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_fields.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_library.h"

namespace scene_test {

// Small components of the kinds scenes hold: texts, colours, references, lists of records, sprites.
class Label : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Label";
  static void Describe(engine::TypeBuilder<Label>& type) {
    type.Field("text", &Label::text).Field("color", &Label::color).Field("target", &Label::target);
  }
  // Copies what the fields hold at this moment, so a test can tell whether text and target were
  // filled in before Awake ran and not merely by the end of loading.
  void Awake() override {
    textAtAwake = text;
    targetAtAwake = static_cast<bool>(target);
  }
  std::string text;
  engine::gfx::Color color;
  engine::Handle<engine::GameObject> target;
  // Starts as a marker and not as empty text, so an Awake that never ran differs from one that saw
  // no text.
  std::string textAtAwake = "(not awake)";
  bool targetAtAwake = false;
};

struct Entry {
  std::string name;
  int value = 0;
  // The name may be left out, but the value is required even though the member starts at 0.
  static void Describe(engine::RecordBuilder<Entry>& record) {
    record.Field("name", &Entry::name).Required("value", &Entry::value);
  }
};

class Counter : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Counter";
  static void Describe(engine::TypeBuilder<Counter>& type) {
    type.Required("count", &Counter::count).Field("entries", &Counter::entries);
  }
  int count = 0;
  std::vector<Entry> entries;
};

class Linker : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Linker";
  static void Describe(engine::TypeBuilder<Linker>& type) { type.Field("label", &Linker::label); }
  engine::Handle<Label> label;
};

class Picture : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Picture";
  static void Describe(engine::TypeBuilder<Picture>& type) { type.Field("sprite", &Picture::sprite); }
  engine::SpriteRef sprite;
};

// A device on a manual clock whose assets are the scene test data, with the types above known.
class SceneDevice {
 public:
  SceneDevice() : clock_(std::make_shared<engine::ManualClock>()) {
    engine::World world;
    world.clock = clock_;
    world.assetsFolder = std::filesystem::path(TUMBLEYARD_SOURCE_DIR) / "tests" / "engine" / "scene" / "data";
    runtime_ = std::make_unique<engine::Runtime>(std::move(world));
    runtime_->Types().Of<Label>();
    runtime_->Types().Of<Counter>();
    runtime_->Types().Of<Linker>();
    runtime_->Types().Of<Picture>();
  }
  engine::Runtime& runtime() { return *runtime_; }
  engine::SceneLibrary& library() { return runtime_->Local<engine::SceneLibrary>(); }
  void Step() {
    // The clock moves first, so the frame that follows already sees this 1/60 s.
    clock_->Advance(1.0 / 60.0);
    runtime_->Frame();
  }

 private:
  // Shared with the world given to the runtime, so Step advances the very clock the runtime reads.
  std::shared_ptr<engine::ManualClock> clock_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace scene_test
