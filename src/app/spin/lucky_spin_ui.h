/*
 * Declares the popup through which a spin is started and shown. Clicks arrive through the handlers
 * named in Describe, the installed callback runs the spin elsewhere, and that code drives the
 * reels back through the start and stop methods. The spinning flag, the close button and the spin
 * button together decide what the player can do in the meantime.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/spin/slot_machine_scroller.h"
#include "engine/audio_source/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "match/ui/screen.h"

namespace app {

// The lucky-spin popup: the reel, its price and the spin button. It only animates; the web service
// decides the prize, and the application controller runs the spin.
class LuckySpinUI : public Kestrune::Tumbleyard::UI::Screen {
 public:
  using Action = Kestrune::Tumbleyard::UI::Action;
  static constexpr std::string_view kTypeName = "LuckySpinUI";
  // The labels and buttons are declared Required and the accessors below dereference them
  // unchecked; the two audio loops are plain fields, tested before each use.
  static void Describe(engine::TypeBuilder<LuckySpinUI>& t) {
    t.Base<Screen>("Screen")
        .Required("textMessage", &LuckySpinUI::_textMessage)
        .Required("closeButton", &LuckySpinUI::_closeButton)
        .Required("spinButton", &LuckySpinUI::_spinButton)
        .Required("spinButtonText", &LuckySpinUI::_spinButtonText)
        .Field("spinLoopAudio", &LuckySpinUI::a_SpinLoopAudio)
        .Field("spinStopLoopAudio", &LuckySpinUI::a_SpinStopLoopAudio)
        .Handler("OnClickSpin", &LuckySpinUI::OnClickSpin)
        .Handler("OnClickClose", &LuckySpinUI::OnClickClose);
  }

  LuckySpinUI() : Screen({.id = "lucky-spin", .transitionId = "transition-scale", .blockerFadeId = "blocker-fade"}) {}
  void Awake() override;

  void Show() override;
  void OnBackButtonPressed() override;

  std::string Message() const { return _textMessage->Text(); }
  void SetMessage(std::string text) { _textMessage->SetText(std::move(text)); }
  std::string SpinButtonText() const { return _spinButtonText->Text(); }
  void SetSpinButtonText(std::string text) { _spinButtonText->SetText(std::move(text)); }
  bool EnableSpinButton() const { return _spinButton->Interactable(); }
  void SetEnableSpinButton(bool enabled) { _spinButton->SetInteractable(enabled); }
  bool IsSpinning() const { return _isSpinning; }
  // Keeps the flag and the close button in step, so the flag should not be written directly.
  void SetIsSpinning(bool spinning);
  bool CloseEnabled() const { return _closeButton->Interactable(); }

  // Replaces the callback held before, so installing it at every sign-in does not make one click
  // spin twice.
  void SetOnClickSpinCallback(Action callback) { OnClickSpinCallback = std::move(callback); }
  void OnClickSpin() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnClickSpinCallback); }
  // Does not test the spinning flag itself; it relies on SetIsSpinning having disabled the close
  // button.
  void OnClickClose() { Hide(); }

  void PrepareSlots();
  // Must be followed by StopSlotMachine or StopSlotMachineImmediate; until then the popup cannot
  // be closed by its button or by going back.
  void StartSlotMachine();
  // Brings each reel to rest on its slot id and reports once every reel rests.
  void StopSlotMachine(Action OnSlotMachineStop, const std::vector<std::string>& a_EndSlotID);
  void StopSlotMachineImmediate();
  void UpdateSpinUI();
  // The price of a spin in gems, from the configuration.
  static std::int64_t GemsForSpin();
  const std::vector<engine::Handle<SlotMachineScroller>>& Reels() const { return m_SlotMachines; }

 private:
  engine::Routine WatchForStop();
  static void PlayLoop(const engine::Handle<engine::AudioSource>& source);
  static void StopLoop(const engine::Handle<engine::AudioSource>& source);

  engine::Handle<engine::ui::Label> _textMessage;
  engine::Handle<engine::ui::Button> _closeButton;
  engine::Handle<engine::ui::Button> _spinButton;
  engine::Handle<engine::ui::Label> _spinButtonText;
  engine::Handle<engine::AudioSource> a_SpinLoopAudio;
  engine::Handle<engine::AudioSource> a_SpinStopLoopAudio;
  // Filled once in Awake; the handles are tested before use because a reel may be destroyed later.
  std::vector<engine::Handle<SlotMachineScroller>> m_SlotMachines;
  Action OnClickSpinCallback;
  // Held from StopSlotMachine until WatchForStop calls it. There is room for one, so a second stop
  // before then overwrites the first.
  Action m_OnSlotMachineStop;
  bool _isSpinning = false;
};

}  // namespace app
