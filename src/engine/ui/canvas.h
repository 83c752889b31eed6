#pragma once

#include "engine/core/engine.h"

namespace engine::ui {

// The root of a tree of widgets. A nested canvas with overrideSorting draws on its own, ordered by
// sortingOrder among the others (ties go by hierarchy order); any other nested canvas is part of
// its parent's drawing.
class Canvas : public Component {
 public:
  static constexpr std::string_view kTypeName = "Canvas";
  static void Describe(TypeBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::sortingOrder_).Field("overrideSorting", &Canvas::overrideSorting_);
  }

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value);
  // Draws on its own: a root canvas, or a nested one that overrides sorting.
  bool IsSortingRoot() const;

  void Awake() override;
  void OnEnable() override { Owner().Touch(); }
  void OnDisable() override { Owner().Touch(); }

 private:
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
};

}  // namespace engine::ui
