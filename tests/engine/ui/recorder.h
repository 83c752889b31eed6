/*
 * Gives tests a component whose handlers can be called by name and a parse context backed by a
 * live runtime. Each handler of the component appends one line to a shared list, so a test can
 * compare what was called, with which argument and in what order.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/field_source.h"

namespace ui_testing {

// A binding target that writes down every handler call it gets.
class Recorder : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Recorder";
  static void Describe(engine::TypeBuilder<Recorder>& t) {
    t.Handler("Hit", &Recorder::Hit)
        .Handler("Say", &Recorder::Say)
        .Handler("Count", &Recorder::Count)
        .Handler("Weigh", &Recorder::Weigh)
        .Handler("Flag", &Recorder::Flag)
        .Handler("Pick", &Recorder::Pick);
  }
  void Hit() { calls.push_back("Hit"); }
  void Say(std::string text) { calls.push_back("Say " + text); }
  void Count(int value) { calls.push_back("Count " + std::to_string(value)); }
  // std::to_string prints six decimals, so 1.5f is recorded as "Weigh 1.500000".
  void Weigh(float value) { calls.push_back("Weigh " + std::to_string(value)); }
  void Flag(bool value) { calls.push_back(value ? "Flag true" : "Flag false"); }
  // A null object is recorded as "Pick none" instead of being dereferenced.
  void Pick(engine::GameObject* object) { calls.push_back("Pick " + (object ? object->Name() : std::string("none"))); }
  std::vector<std::string> calls;
};

// Objects of the scene by their names, as a scene reader would resolve ids.
class SceneIds final : public engine::ParseContext {
 public:
  explicit SceneIds(engine::Runtime& runtime) : runtime_(runtime) {}
  engine::GameObject* FindObject(std::string_view id) const override { return runtime_.FindObject(id); }
  // There is no Resources object to return a reference to, so a request for assets throws.
  engine::Resources& Assets() const override { throw std::logic_error("bindings read no assets"); }

 private:
  // Borrowed, so the runtime must outlive this context.
  engine::Runtime& runtime_;
};

}  // namespace ui_testing
