#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/engine.h"

namespace engine::ui {

// Something that knows the size it would like: labels by their text, images by their picture,
// layout groups by their children.
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual glm::vec2 PreferredSize() const = 0;
};

// A component that places or sizes objects: layout groups and size fitters. The layout pass runs
// it when its signature (everything its result depends on) changed since it last ran.
class LayoutDriver {
 public:
  virtual ~LayoutDriver() = default;
  virtual std::uint64_t LayoutSignature() const = 0;
  virtual void ApplyLayout() = 0;
  // Fitters size their object before the object's group places its children.
  virtual int LayoutPhase() const = 0;
};

// Overrides what a layout reads of one child; -1 leaves a side to the child's own content.
class LayoutElement : public Component {
 public:
  static constexpr std::string_view kTypeName = "LayoutElement";
  static void Describe(TypeBuilder<LayoutElement>& t) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight);
  }
  bool ignoreLayout = false;
  float preferredWidth = -1;
  float preferredHeight = -1;
};

// The preferred size of an object: its layout group's, else the largest of its sources', else the
// size it has; a LayoutElement overrides either side.
glm::vec2 PreferredSizeOf(const GameObject& object);
bool IgnoresLayout(const GameObject& object);

// Mixes values into a signature.
class Signature {
 public:
  Signature& Add(std::uint64_t value);
  Signature& Add(float value);
  Signature& Add(glm::vec2 value) { return Add(value.x).Add(value.y); }
  Signature& Add(const void* pointer) {
    return Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer)));
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace engine::ui
