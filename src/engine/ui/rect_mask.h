#pragma once

#include "engine/core/engine.h"

namespace engine::ui {

// Clips everything below it to its rectangle (axis-aligned on screen); nested masks intersect.
class RectMask : public Component {
 public:
  static constexpr std::string_view kTypeName = "RectMask";
  static void Describe(TypeBuilder<RectMask>&) {}
  void OnEnable() override { Owner().Touch(); }
  void OnDisable() override { Owner().Touch(); }
};

}  // namespace engine::ui
