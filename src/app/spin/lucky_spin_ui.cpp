/*
 * Animates the reels and locks the popup while they turn. StartSlotMachine disables both buttons
 * and sets the reels going; StopSlotMachine gives them their targets and starts WatchForStop,
 * which unlocks closing and calls back once they rest. StopSlotMachineImmediate is the way out
 * when there is no result. Enabling the spin button again is left to the caller.
 */
#include "app/spin/lucky_spin_ui.h"

#include "services/account/account_manager.h"
#include "toolbox/config/game_config.h"
#include "toolbox/logging/log.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

namespace {

using CorbelEngine::Localization::VoxLocalization;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;

}  // namespace

// Without a configuration or its slots data the price is 0, which any balance of 0 or more can
// pay.
std::int64_t LuckySpinUI::GemsForSpin() {
  const auto config = Kestrune::Tumbleyard::GameConfig::Config();
  auto* slots = config ? config->SlotsData() : nullptr;
  return slots != nullptr ? slots->GemsForSpin : 0;
}

void LuckySpinUI::Awake() {
  Screen::Awake();
  // The order found here is the order in which StopSlotMachine pairs reels with slot ids.
  for (auto* reel : Owner().GetComponentsInChildren<SlotMachineScroller>(true)) m_SlotMachines.emplace_back(reel);
}

void LuckySpinUI::Show() {
  // Runs before the screen appears, so the texts match the current gems and price.
  UpdateSpinUI();
  Screen::Show();
}

void LuckySpinUI::OnBackButtonPressed() {
  // The back button bypasses the close button, so it needs its own test to keep the popup open
  // during a spin.
  if (_isSpinning) return;
  Screen::OnBackButtonPressed();
  Hide();
}

void LuckySpinUI::SetIsSpinning(bool spinning) {
  _isSpinning = spinning;
  _closeButton->SetInteractable(!spinning);
}

void LuckySpinUI::PrepareSlots() {
  for (const auto& reel : m_SlotMachines) {
    if (reel) reel->PrepareSlots();
  }
}

void LuckySpinUI::StartSlotMachine() {
  SetIsSpinning(true);
  SetEnableSpinButton(false);
  for (const auto& reel : m_SlotMachines) {
    if (reel) reel->Simulate();
  }
  PlayLoop(a_SpinLoopAudio);
}

// With three reels and the single id "500", the first loop stops reel 0 and the second stops reels
// 1 and 2 on "500" too.
void LuckySpinUI::StopSlotMachine(Action OnSlotMachineStop, const std::vector<std::string>& a_EndSlotID) {
  PlayLoop(a_SpinStopLoopAudio);
  StopLoop(a_SpinLoopAudio);
  Log::Debug("SlotMachineScreen::StopSlotMachine");
  m_OnSlotMachineStop = std::move(OnSlotMachineStop);
  for (std::size_t index = 0; index < a_EndSlotID.size(); ++index) {
    Log::Debug("SlotMachineScreen::StopSlotMachine machine {0} at {1}", index, a_EndSlotID[index]);
    // Ids beyond the last reel are logged and otherwise ignored.
    if (index >= m_SlotMachines.size() || !m_SlotMachines[index]) continue;
    m_SlotMachines[index]->setTargetSlotID(a_EndSlotID[index]);
    m_SlotMachines[index]->SimulateEnd();
  }
  // Reels that were given no slot id would turn for ever; they stop with the first one's prize.
  for (std::size_t index = a_EndSlotID.size(); index < m_SlotMachines.size(); ++index) {
    if (!m_SlotMachines[index] || a_EndSlotID.empty()) continue;
    m_SlotMachines[index]->setTargetSlotID(a_EndSlotID.front());
    m_SlotMachines[index]->SimulateEnd();
  }
  StartRoutine(WatchForStop());
}

engine::Routine LuckySpinUI::WatchForStop() {
  while (true) {
    co_await engine::EndOfFrame();
    bool running = false;
    // A reel that has been destroyed counts as resting, so it cannot hold up the end of the spin.
    for (const auto& reel : m_SlotMachines) running = running || (reel && reel->IsRunning());
    if (running) continue;
    SetIsSpinning(false);
    StopLoop(a_SpinStopLoopAudio);
    // The member is emptied before the call, so a callback that starts another stop keeps the
    // action it stores.
    Action done = std::move(m_OnSlotMachineStop);
    m_OnSlotMachineStop = {};
    if (done) done();
    co_return;
  }
}

void LuckySpinUI::StopSlotMachineImmediate() {
  SetIsSpinning(false);
  for (const auto& reel : m_SlotMachines) {
    if (reel) reel->reset();
  }
  StopLoop(a_SpinLoopAudio);
  StopLoop(a_SpinStopLoopAudio);
}

void LuckySpinUI::UpdateSpinUI() {
  const std::int64_t price = GemsForSpin();
  // Only a balance below the price offers a purchase; this matches the test in LuckySpin::Spin, so
  // the button's text agrees with what a click does.
  if (Kestrune::ToolBox::Accounts::AccountManager::LocalPlayer().Gems() < price) {
    SetSpinButtonText(VoxLocalization::GetValueOf("BUY_SPIN", true));
    SetMessage(VoxLocalization::GetValueOf("spin_buy_msg", true));
  } else {
    SetSpinButtonText(VoxLocalization::GetValueOf("SPIN", true));
    SetMessage(VoxLocalization::GetFormatedValueOf("spin_msg", price));
  }
}

void LuckySpinUI::PlayLoop(const engine::Handle<engine::AudioSource>& source) {
  // The loops are optional fields, so a missing one is skipped.
  if (source) source->Play();
}

void LuckySpinUI::StopLoop(const engine::Handle<engine::AudioSource>& source) {
  if (source) source->Stop();
}

}  // namespace app
