/*
 * Declares a component that acts as a layout driver: it reports a signature of what its size
 * depends on, and ApplyLayout sets that size axis by axis.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/ui/layout_element.h"

namespace engine::ui {

// Chosen per axis: Unconstrained leaves the size alone, PreferredSize replaces it.
enum class FitMode { Unconstrained, PreferredSize };

// Sizes its object to the object's preferred size: a label to its text, a list to its items.
class ContentSizeFitter final : public Component, public LayoutDriver {
 public:
  static constexpr std::string_view kTypeName = "ContentSizeFitter";
  static void Describe(TypeBuilder<ContentSizeFitter>& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit_).Field("verticalFit", &ContentSizeFitter::verticalFit_);
  }

  void SetFit(FitMode horizontal, FitMode vertical);

  std::uint64_t LayoutSignature() const override;
  void ApplyLayout() override;
  int LayoutPhase() const override { return 0; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // With both axes unconstrained, as here, ApplyLayout sets the size the object already has.
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::FitMode> {
  // Listed in the order of the enumerators; a new mode needs its name at the same place and a
  // larger array.
  static constexpr std::array<std::string_view, 2> names = {"Unconstrained", "PreferredSize"};
};
