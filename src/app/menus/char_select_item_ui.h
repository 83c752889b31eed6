/*
 * Declares one row of the character screen, which the screen fills through setters and which hands
 * taps back through callbacks. The four SetShow methods for buttons all go through ShowOnly, so a
 * call for one button also decides the other three. A tap enters by a handler named in Describe
 * and reaches the stored RowAction with the row itself as argument, so the receiver can read ID()
 * to know the character.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace app {

// One character of the character screen: its picture, name and how it is earned, the progress
// towards it, and one button: equip, equipped, unlock or unavailable.
class CharSelectItemUI : public engine::Component {
 public:
  using RowAction = std::function<void(CharSelectItemUI&)>;
  static constexpr std::string_view kTypeName = "CharSelectItemUI";
  // The strings are the names the widgets and handlers are bound by, so they must keep their
  // spelling, "equipedButton" included. The unavailable button has no handler: it only shows a
  // state.
  static void Describe(engine::TypeBuilder<CharSelectItemUI>& t) {
    t.Required("icon", &CharSelectItemUI::_Icon)
        .Required("nameText", &CharSelectItemUI::_nameText)
        .Required("detailText", &CharSelectItemUI::_detailText)
        .Required("sliderText", &CharSelectItemUI::_sliderText)
        .Required("progressSlider", &CharSelectItemUI::_progressSlider)
        .Required("equipButton", &CharSelectItemUI::_equipButton)
        .Required("equipedButton", &CharSelectItemUI::_equipedButton)
        .Required("unlockButton", &CharSelectItemUI::_unlockButton)
        .Required("unavailableButton", &CharSelectItemUI::_unavailableButton)
        .Handler("OnEquipButtonClicked", &CharSelectItemUI::OnEquipButtonClicked)
        .Handler("OnEquipedButtonClicked", &CharSelectItemUI::OnEquipedButtonClicked)
        .Handler("OnUnlockButtonClicked", &CharSelectItemUI::OnUnlockButtonClicked);
  }

  engine::RectTransform& TR() { return Owner().Rect(); }
  std::int16_t ID() const { return _ID; }
  void SetID(std::int16_t id) { _ID = id; }
  void SetIcon(engine::SpriteRef icon);
  // Read back from the label; no copy is kept, so a name set without a bound label is lost.
  std::string Name() const { return _nameText ? _nameText->Text() : ""; }
  void SetName(std::string text);
  std::string DetailText() const { return _detailText ? _detailText->Text() : ""; }
  void SetDetailText(std::string text);
  std::string SliderText() const { return _sliderText ? _sliderText->Text() : ""; }
  void SetSliderText(std::string text);
  void SetProgressSlider(float value);
  float ProgressSlider() const { return _progressSlider ? _progressSlider->Value() : 0; }
  void SetShowProgressSlider(bool show);
  bool ProgressShown() const;
  // Passing false hides the other buttons as well: SetShowEquip(true) followed by
  // SetShowUnlock(false) leaves none showing. Call only the one for the wanted state, and call it
  // last.
  void SetShowEquip(bool show) { ShowOnly(_equipButton, show); }
  void SetShowEquiped(bool show) { ShowOnly(_equipedButton, show); }
  void SetShowUnlock(bool show) { ShowOnly(_unlockButton, show); }
  void SetShowUnavailable(bool show) { ShowOnly(_unavailableButton, show); }
  // Equip, equipped and unlock off; the unavailable button stays as it is.
  void ShowNoButton();
  // Which button shows: "equip", "equipped", "unlock", "unavailable" or "" for none.
  std::string_view ShownButton() const;

  // Replaces the earlier callback; an empty one makes the tap do nothing.
  void SetOnEquipButtonClickedCallback(RowAction action) { OnEquipButtonClickedCallback = std::move(action); }
  void SetOnEquipedButtonClickedCallback(RowAction action) { OnEquipedButtonClickedCallback = std::move(action); }
  void SetOnUnlockButtonClickedCallback(RowAction action) { OnUnlockButtonClickedCallback = std::move(action); }
  void OnEquipButtonClicked() { Invoke(OnEquipButtonClickedCallback); }
  void OnEquipedButtonClicked() { Invoke(OnEquipedButtonClickedCallback); }
  void OnUnlockButtonClicked() { Invoke(OnUnlockButtonClickedCallback); }

 private:
  // One of the four buttons on or off by the value, the other three off.
  void ShowOnly(const engine::Handle<engine::GameObject>& button, bool show);
  // Tests first, since calling an empty std::function throws. The row is passed by reference and
  // must not be kept beyond its own life.
  void Invoke(const RowAction& action) {
    if (action) action(*this);
  }

  engine::Handle<engine::ui::Image> _Icon;
  engine::Handle<engine::ui::Label> _nameText;
  engine::Handle<engine::ui::Label> _detailText;
  engine::Handle<engine::ui::Label> _sliderText;
  engine::Handle<engine::ui::Slider> _progressSlider;
  // These four are plain objects and not widgets, as they are only switched on and off here.
  engine::Handle<engine::GameObject> _equipButton;
  engine::Handle<engine::GameObject> _equipedButton;
  engine::Handle<engine::GameObject> _unlockButton;
  engine::Handle<engine::GameObject> _unavailableButton;
  // -1 until SetID is called, so a row that was never filled can be told from one with an id of 0
  // or more.
  std::int16_t _ID = -1;
  RowAction OnEquipButtonClickedCallback;
  RowAction OnEquipedButtonClickedCallback;
  RowAction OnUnlockButtonClickedCallback;
};

}  // namespace app
