/*
 * Holds the opacity and input settings of a subtree as a component that tweens can fade. The draw
 * order walk reads alpha and the raycast flag from enabled groups and applies them to everything
 * below.
 */
#pragma once

#include "engine/core/engine.h"
#include "engine/tween/fadeable.h"

namespace engine::ui {

// Fades, disables or lets taps through a whole subtree at once; nested groups multiply.
class CanvasGroup : public Component, public tween::Fadeable {
 public:
  static constexpr std::string_view kTypeName = "CanvasGroup";
  static void Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
  }

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  float Opacity() const override { return alpha_; }
  // Goes through SetAlpha, so a fade gets the same clamping and Touch.
  void SetOpacity(float opacity) override { SetAlpha(opacity); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

  // A disabled group is ignored by the walk, so switching it changes how the subtree draws even
  // with the same values.
  void OnEnable() override { Owner().Touch(); }
  void OnDisable() override { Owner().Touch(); }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine::ui
