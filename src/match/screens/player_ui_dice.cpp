/*
 * Runs the seat's die: the rolling figure and the still face take turns being visible, and
 * _isDiceRolling records which one is in use. rollDice starts the roll, its sound and the end of
 * the turn countdown; SetDice with a non-zero face ends it through StopRolling. A row of mini dice
 * separately lists the rolls still available. Faces are looked up on the parent match screen and
 * are missing when the seat has no such parent.
 */
#include <algorithm>

#include "match/screens/in_game_ui.h"
#include "match/screens/player_ui.h"
#include "match/ui/game_shell.h"
#include "toolbox/timers/timer_manager.h"

namespace Kestrune::Tumbleyard::UI {

namespace Timer = ToolBox::Common::Utilities::Timer;

namespace {

constexpr std::string_view kRollLoop = "dice-roll-v2-loop";
constexpr std::string_view kRollStart = "dice-roll-v2-start";
constexpr std::string_view kRollEnd = "dice-roll-v2-end";
constexpr std::string_view kRoll = "dice-roll-v2";

}  // namespace

// The faces belong to the match screen the seat sits on.
const std::vector<engine::SpriteRef>* PlayerUI::DiceSprites() const {
  auto* screen = Owner().GetComponentInParent<InGameUI>();
  return screen != nullptr ? &screen->DiceSprite() : nullptr;
}

int PlayerUI::DiceFaceCount() const {
  const auto* sprites = DiceSprites();
  return sprites != nullptr ? static_cast<int>(sprites->size()) : 0;
}

engine::SpriteRef PlayerUI::DiceFace(int value) const {
  const auto* sprites = DiceSprites();
  // The value is used directly as the index, with 0 a valid face: seven sprites accept 0 to 6,
  // while 7 or -1 gives an empty sprite.
  if (sprites == nullptr || value < 0 || value >= static_cast<int>(sprites->size())) return {};
  return (*sprites)[static_cast<std::size_t>(value)];
}

void PlayerUI::SetDice(int value) {
  // A value without a sprite leaves both the picture and a running roll as they are.
  if (value < 0 || value >= DiceFaceCount()) return;
  _diceImage->SetSprite(DiceFace(value));
  // Face 0 changes the picture without ending a roll; the face reset timer uses it that way.
  if (value != 0) StopRolling();
}

void PlayerUI::rollDice(bool aPlayLoopSound) {
  GameShell* shell = GameShell::Current();
  // Sampled before a new sound starts, since it decides below between the closing sound of a loop
  // and the complete one-piece roll sound.
  const bool loopWasPlaying = shell != nullptr && shell->IsSoundBeingPlayed(kRollLoop);
  RemoveTimer(_loopSoundTimer);
  if (aPlayLoopSound) {
    PlaySound(kRollStart);
    StartLoopSoundTimer();
  } else {
    PlaySound(loopWasPlaying ? kRollEnd : kRoll);
  }
  // A repeated call during a roll changes only the sound; the figure is not restarted.
  if (_isDiceRolling) return;
  SetActive(&_diceSkeletonGraphic->Owner(), true);
  SetActive(&_diceImage->Owner(), false);
  _diceSkeletonGraphic->State().SetAnimation(LudoPawnController::kFigureTrack, _diceAnimation, false);
  // Must be set before stopTurnAnimation, which keeps the turn look only while this flag is true.
  _isDiceRolling = true;
  stopTurnAnimation(true);
}

void PlayerUI::StartLoopSoundTimer() {
  GameShell* shell = GameShell::Current();
  // The loop is due when the start sound has played out; without a shell the delay is 0.
  const float startLength = shell != nullptr ? shell->GetSoundDuration(kRollStart) : 0;
  engine::Handle<PlayerUI> self = this;
  _loopSoundTimer = Timer::TimerManager::addTimer(Timer::TimerType::ONESHOT, Timer::TimerClock::GAMETIME, startLength,
                                                  {}, [self](std::int64_t, const std::any&) {
                                                    if (!self) return;
                                                    self->_loopSoundTimer = -1;
                                                    if (GameShell* current = GameShell::Current())
                                                      current->PlaySound(kRollLoop, true);
                                                  });
}

void PlayerUI::StopRolling() {
  SetActive(&_diceSkeletonGraphic->Owner(), false);
  SetActive(&_diceImage->Owner(), true);
  _diceSkeletonGraphic->State().ClearTracks();
  // A loop still waiting for its start sound to finish must not begin after the die has stopped.
  RemoveTimer(_loopSoundTimer);
  _isDiceRolling = false;
}

bool PlayerUI::DiceInteractable() const { return _diceButton && _diceButton->Interactable(); }

void PlayerUI::SetDiceInteractable(bool interactable) {
  if (_diceButton) _diceButton->SetInteractable(interactable);
}

void PlayerUI::ClearAvailableRollDice() {
  for (const auto& die : m_DiceRolls) {
    if (die) die->Owner().SetActive(false);
  }
}

void PlayerUI::AddAvailableRollDice(int a_iValue) {
  // The search below ends at end() - 1, which does not exist for an empty list.
  if (m_DiceRolls.empty()) return;
  // The last mini die takes every roll beyond the others, showing the latest.
  auto free = std::find_if(m_DiceRolls.begin(), m_DiceRolls.end() - 1,
                           [](const auto& die) { return die && !die->Owner().ActiveSelf(); });
  // With three mini dice only the first two are tested for being free. If both are taken the
  // search returns the third, so a fourth roll overwrites it.
  const auto& die = *free;
  if (!die) return;
  die->SetSprite(DiceFace(a_iValue));
  die->Owner().SetActive(true);
}

engine::GameObject* PlayerUI::DiceRoll(int number) const {
  // Numbers count from 1: number 1 is index 0, and 0 or a number past the size gives null.
  if (number < 1 || number > static_cast<int>(m_DiceRolls.size())) return nullptr;
  const auto& die = m_DiceRolls[static_cast<std::size_t>(number - 1)];
  return die ? &die->Owner() : nullptr;
}

}  // namespace Kestrune::Tumbleyard::UI
