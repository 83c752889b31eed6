/*
 * Turns engine events about tokens into records and plays them on the board one at a time. The
 * event handlers queue a record and at once bring the pawns' recorded positions in line with the
 * engine, while the visible pawns catch up later. _processEventQue takes one record, _play starts
 * it, and _currentEventEnded frees the queue and starts the next. Each kind of record must
 * therefore reach _currentEventEnded, directly or through a callback, or everything behind it
 * waits. A kill may overtake older records, and _played tells a current move from one that was
 * given up.
 */
#include "match/controller/token_event_queue.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "gameplay/rules/constants.h"
#include "match/board/ludo_path_object_controller.h"
#include "match/controller/game_controller.h"
#include "match/controller/match_host.h"
#include "match/controller/token_positions.h"
#include "toolbox/logging/log.h"

namespace Kestrune::Tumbleyard {

using ToolBox::Common::Utilities::Logger::Log;

namespace {
// The longest time, in seconds, that a kill can hold up the queue; _playKill sets a timer with it.
constexpr float kLongestKill = 3.0f;

// _processEventQue indexes this list with the numeric value of TokenEventType, so the names must
// stay in the order of the enumerators.
constexpr std::string_view kTypeNames[] = {"MOVE", "KILL", "XP", "JOIN_TOKEN", "BREAKE_JOINT", "END_GAME", "RANK_DONE"};
}  // namespace

void TokenEventQueue::_onMoveToken(lg::Player& aPlayer, int aToken) {
  if (!_controller.IsConnected()) return;
  Log::Info("GameController: OnMoveToken {0} aToken: {1}", aPlayer.Nickname(), aToken);
  SeatSlot* seat = _controller.Binding()._getUIPlayer(aPlayer);
  if (seat == nullptr) return;
  // A joint moves as one and is recorded under its first token, whichever of the two the engine
  // names.
  int token = FirstOfJoint(aPlayer, aToken);
  // Must be measured before the positions are updated below. A pawn at 10 whose token is now at 14
  // gets a move of 4 and is set to 14; a following move to 16 then measures 2.
  int steps = GetStepsTaken(aPlayer, token, *seat);
  if (steps > 0) {
    Queue({TokenEventType::MOVE, _controller.Binding()._shared(aPlayer), seat, token, steps, seat->HomeLock()});
  }
  // The pawns mirror the engine at once, so that a move queued behind this one walks from here.
  lg::JointToken joint = lg::GameplayManager::getJointTokenFor(aPlayer, aToken);
  // Both pawns of a joint are updated. Without a joint the second value is -1, for which Pawn
  // gives nullptr.
  for (int moved : {token, joint.isValid() ? joint.Second : -1}) {
    if (UI::LudoPawnController* pawn = seat->Pawn(moved)) pawn->SetPosition(EnginePosition(aPlayer, moved));
  }
  _controller.Turns()._updateAvailableDiceRolls(aPlayer);
}

void TokenEventQueue::_onKillToken(lg::Player& aAttacker, int aAttackerToken, lg::Player& aVictim, int aVictimToken) {
  if (!_controller.IsConnected()) return;
  Log::Info("GameController: _onKillToken aAttacker: {0} aAttackerToken: {1} aVictim: {2} aVictimToken: {3}",
            aAttacker.Nickname(), aAttackerToken, aVictim.Nickname(), aVictimToken);
  SeatSlot* attackerSeat = _controller.Binding()._getUIPlayer(aAttacker);
  if (attackerSeat == nullptr) return;
  // Every device, the master's and the victim's own included, shows each kill once, from here: the
  // engine raises this event everywhere, while only the master rules on it.
  attackerSeat->SetHomeLock(false);
  int victimToken = FirstOfJoint(aVictim, aVictimToken);
  if (SeatSlot* victimSeat = _controller.Binding()._getUIPlayer(aVictim)) {
    for (UI::LudoPawnController* pawn : victimSeat->Pawns()) {
      // Only pawns that the engine has already put back to 0 are reset, so that their next move is
      // counted from the start. They stay visible where they were until the kill is played.
      if (EnginePosition(aVictim, pawn->Index()) == 0) pawn->SetPosition(0);
    }
  }
  // In a kill record the player is the victim but the seat is the attacker's. _processEventQue
  // uses both to find moves that must come first.
  Queue({TokenEventType::KILL, _controller.Binding()._shared(aVictim), attackerSeat, victimToken, 0, false});
}

void TokenEventQueue::_onTokenJoined(lg::Player& aPlayer, int aFirstToken, int aSecondToken) {
  Log::Info("GameController: _onTokenJoined {0} aFirstToken: {1} aSecondToken: {2}", aPlayer.Nickname(), aFirstToken,
            aSecondToken);
  if (SeatSlot* seat = _controller.Binding()._getUIPlayer(aPlayer)) {
    // The second token travels in the field that holds the step count of a move or the amount of
    // an experience record.
    Queue({TokenEventType::JOIN_TOKEN, _controller.Binding()._shared(aPlayer), seat, aFirstToken, aSecondToken, false});
  }
}

void TokenEventQueue::_onTokenBroken(lg::Player& aPlayer, int aFirstToken, int aSecondToken) {
  Log::Info("GameController: _onTokenBroken {0} aFirstToken: {1} aSecondToken: {2}", aPlayer.Nickname(), aFirstToken,
            aSecondToken);
  if (SeatSlot* seat = _controller.Binding()._getUIPlayer(aPlayer)) {
    Queue(
        {TokenEventType::BREAKE_JOINT, _controller.Binding()._shared(aPlayer), seat, aFirstToken, aSecondToken, false});
  }
}

void TokenEventQueue::_onXPGranted(lg::Player& aPlayer, int aToken, int xpGranted) {
  if (!_controller.IsConnected()) return;
  Log::Info("GameController: _onXPGranted {0} aToken: {1} xpGranted: {2}", aPlayer.Nickname(), aToken, xpGranted);
  // Experience is shown only for this device's own player, and not when that player is of the
  // Native type.
  if (!_controller.Binding().IsLocalPlayer(aPlayer) || aPlayer.Type() == lg::PlayerType::Native) return;
  SeatSlot* seat = _controller.Binding()._getUIPlayer(aPlayer);
  if (seat == nullptr) return;
  // A negative token means that the experience belongs to the player as a whole; _play then shows
  // it on the seat's widget instead of on a pawn.
  int token = aToken < 0 ? -1 : FirstOfJoint(aPlayer, aToken);
  Queue({TokenEventType::XP, _controller.Binding()._shared(aPlayer), seat, token, xpGranted, false});
}

// If nothing is playing, the record starts before this returns and is no longer in the queue by
// then.
void TokenEventQueue::Queue(TokenEventData record) {
  _EventQue.push_back(std::move(record));
  _processEventQue();
}

// Looks at waiting records only, as the one being played has already been taken out.
bool TokenEventQueue::Holds(TokenEventType type) const {
  return std::any_of(_EventQue.begin(), _EventQue.end(), [type](const TokenEventData& r) { return r.Type == type; });
}

void TokenEventQueue::Forget(const lg::Player& aPlayer) {
  // Its kills stay: the victim's pawns are shown going home by the seat that remains.
  std::erase_if(_EventQue, [&](const TokenEventData& record) {
    return record.Player.get() == &aPlayer && record.Type != TokenEventType::KILL;
  });
  if (!_processingEventQue || _currentEvent.Player.get() != &aPlayer || _currentEvent.Type != TokenEventType::MOVE) {
    return;
  }
  // Raising the counter makes the late callback of the running move worthless. If that move had
  // number 5, the counter is now 6, so its callback does not end a record that started after it.
  // Other kinds of running record are left to end by themselves.
  ++_played;
  _currentEventEnded();
}

// _processingEventQue is not reset here: a record that is still playing clears it when its own end
// arrives.
void TokenEventQueue::Clear() {
  _EventQue.clear();
  _currentEvent = {};
  _killsShownOf.clear();
}

int TokenEventQueue::KillsShown() const {
  int shown = 0;
  for (const auto& [victim, kills] : _killsShownOf) shown += kills;
  return shown;
}

int TokenEventQueue::KillsShownOf(int aVictimActor) const {
  auto found = _killsShownOf.find(aVictimActor);
  return found == _killsShownOf.end() ? 0 : found->second;
}

void TokenEventQueue::_processEventQue() {
  // One record plays at a time; _currentEventEnded comes back here for those still waiting.
  if (_processingEventQue) {
    Log::Info("------------------------GameController: processing EventQue RETURNING as _processingEventQue is TRUE");
    return;
  }
  if (_EventQue.empty()) {
    Log::Info("------------------------GameController: processing EventQue RETURNING as _EventQue.Count <= 0");
    return;
  }
  _processingEventQue = true;
  // A kill goes before older records, but never before a move of the two seats that it concerns: the
  // victim must be standing where it was taken, and the attacker must have arrived.
  auto chosen = _EventQue.begin();
  // Only the first kill is considered, so kills keep their order among themselves. With an
  // experience record followed by a kill, the kill plays first. With a move of the attacker
  // followed by the kill, the move stays chosen and the kill gets its turn afterwards.
  for (auto kill = _EventQue.begin(); kill != _EventQue.end(); ++kill) {
    if (kill->Type != TokenEventType::KILL) continue;
    bool waits = std::any_of(_EventQue.begin(), kill, [&](const TokenEventData& r) {
      return r.Type == TokenEventType::MOVE && (r.PlayerUI == kill->PlayerUI || r.Player == kill->Player);
    });
    if (!waits) chosen = kill;
    break;
  }
  // Copied before the erase destroys the original; Forget also reads it to see what is playing.
  _currentEvent = *chosen;
  _EventQue.erase(chosen);
  Log::Info("------------------------GameController: processing EventQue {0}",
            kTypeNames[static_cast<std::size_t>(_currentEvent.Type)]);
  _play(_currentEvent);
}

void TokenEventQueue::_currentEventEnded() {
  Log::Info("------------------------GameController: _currentEventEnded");
  // The flag must fall before the next record is started, or _processEventQue would return at
  // once.
  _processingEventQue = false;
  if (!_EventQue.empty()) _processEventQue();
}

void TokenEventQueue::_play(const TokenEventData& record) {
  auto end = [this] { _currentEventEnded(); };
  // For records with nothing to wait for: the end goes through callDelayed with a delay of 0
  // instead of being called directly from here.
  auto endAtNextStep = [this] { _controller.callDelayed([this] { _currentEventEnded(); }, 0); };
  switch (record.Type) {
    case TokenEventType::MOVE: {
      // Each move takes a number, and its callback ends the record only while that number is still
      // the latest. Forget uses this to give up a move.
      const int played = ++_played;
      _movePawn(record.Player, record.EventDataOne, record.EventDataTwo, record.Circular, [this, played, end] {
        Log::Info("------------------------GameController: _movePawn callback");
        if (played == _played) end();
      });
      return;
    }
    case TokenEventType::KILL:
      _playKill(record);
      return;
    case TokenEventType::XP: {
      if (record.EventDataOne < 0) {
        if (SeatWidget* widget = record.PlayerUI->Widget()) widget->PlayXPAnimation();
      } else if (UI::LudoPawnController* pawn = record.PlayerUI->Pawn(record.EventDataOne)) {
        pawn->PlayXPAnimation(true);
      }
      _controller.callDelayed(end, 1.0f);
      return;
    }
    case TokenEventType::JOIN_TOKEN:
    case TokenEventType::BREAKE_JOINT: {
      // The seat is looked up again by player rather than taken from the record, because the
      // player may have changed seats or left while the record waited. With no seat or a missing
      // pawn nothing is shown, but the record still ends.
      SeatSlot* seat = record.Player ? _controller.Binding()._getUIPlayer(*record.Player) : nullptr;
      UI::LudoPawnController* first = seat ? seat->Pawn(record.EventDataOne) : nullptr;
      UI::LudoPawnController* second = seat ? seat->Pawn(record.EventDataTwo) : nullptr;
      if (first != nullptr && second != nullptr) {
        if (record.Type == TokenEventType::JOIN_TOKEN) {
          first->CreatePawnJoint(*second);
          if (_controller.IsConnected() && _controller.Binding().IsPlayedHere(*record.Player)) {
            _controller.PlaySound("pawn-safe");
          }
        } else {
          first->BreakPawnJoint(*second);
        }
        _UpdatePawnSorting(false);
      }
      endAtNextStep();
      return;
    }
    case TokenEventType::END_GAME:
      _controller.Ranks()._showEndGame();
      endAtNextStep();
      return;
    case TokenEventType::RANK_DONE:
      _playRankDone(record);
      return;
  }
}

void TokenEventQueue::_playKill(const TokenEventData& record) {
  SeatSlot* victimSeat = record.Player ? _controller.Binding()._getUIPlayer(*record.Player) : nullptr;
  UI::LudoPawnController* pawn = victimSeat ? victimSeat->Pawn(record.EventDataOne) : nullptr;
  // Without a pawn to show, the kill is not counted and the queue goes on directly.
  if (pawn == nullptr) {
    _currentEventEnded();
    return;
  }
  // Counted when the kill is shown, not when the engine reports it, so the number can lag behind
  // the engine while records wait.
  ++_killsShownOf[record.Player->Id()];
  // _onKillToken opened the attacker's lock when the event came in; the pawns on the extra cell
  // follow only now, in step with the visible kill.
  if (record.PlayerUI != nullptr && !record.PlayerUI->HomeLock()) _liftHomeLock(*record.PlayerUI);
  // A joint that is taken goes home whole.
  if (UI::LudoPawnController* partner = pawn->PawnInJoint()) pawn->BreakPawnJoint(*partner);
  for (UI::LudoPawnController* other : victimSeat->Pawns()) {
    // Takes along any other pawn that is recorded at 0 but still stands on the board, such as the
    // partner of the joint just broken.
    if (other != pawn && other->Position() == 0 && !other->IsAtStart()) other->goToStartPosition(true, nullptr);
  }
  pawn->SetPosition(0);
  // The queue must not wait for ever on an animation that never reports back (a figure that was
  // hidden or given another animation while tumbling): the kill ends by itself after a while.
  auto ended = std::make_shared<bool>(false);
  auto finish = [this, ended] {
    if (*ended) return;
    *ended = true;
    _UpdatePawnSorting(false);
    _currentEventEnded();
  };
  // Set before the animation starts, so the time limit holds from the beginning.
  _controller.callDelayed(finish, kLongestKill);
  pawn->goToStartPosition(true, finish);
}

void TokenEventQueue::_liftHomeLock(SeatSlot& seat) {
  // Whichever pawn stands on the extra cell steps across, whatever its engine position says: a move
  // on into the home column may have arrived already and waits behind this kill, and from the extra
  // cell it would walk round the board again.
  for (UI::LudoPawnController* pawn : seat.Pawns()) pawn->stepAcrossFromExtraCell(true, nullptr);
}

void TokenEventQueue::_playRankDone(const TokenEventData& record) {
  lg::GameplayManager* gameplay = _controller.Gameplay();
  std::shared_ptr<lg::Player> player = record.Player;
  if (_controller.IsConnected() && player) {
    std::shared_ptr<lg::Player> current = gameplay->CurrentTurnPlayer();
    // A player who was ranked during its own turn still holds it, so the turn is completed for it.
    // If the turn has already passed on, nothing is done.
    if (current && current->Id() == player->Id()) {
      Log::Info("GameController: _processEventQue RANK_DONE actionTurnComplete {0}", player->Nickname());
      gameplay->actionTurnComplete();
    }
  }
  _controller.callDelayed(
      [this, player] {
        // Checked again, since the connection may have ended during the half second.
        if (_controller.IsConnected() && player) {
          bool local = _controller.Binding().IsLocalPlayer(*player);
          // In a Local match the device's own ranked player gives up its seat and pawns while
          // others play on. In other modes its seat stays as it is.
          if (local && _controller.CurrentGameType() == lg::MatchMode::Local) {
            if (SeatSlot* seat = _controller.Binding()._getUIPlayer(*player)) {
              if (seat->IsShown()) seat->Hide();
              for (UI::LudoPawnController* pawn : seat->Pawns()) {
                engine::Handle<UI::LudoPawnController> handle(pawn);
                pawn->goToStartPosition(false, [handle] {
                  if (handle.Get() != nullptr) handle.Get()->Hide();
                });
              }
              _UpdatePawnSorting(false);
            }
          } else if (!local) {
            Log::Info("GameController: processing EventQue TokenEventType.RANK_DONE calling Player.disconnect");
            player->disconnect();
          }
        }
        _controller.callDelayed([this] { _currentEventEnded(); }, 0);
      },
      0.5f);
}

int TokenEventQueue::GetStepsTaken(int aNewPosition, int aCurrentPosition) {
  if (aNewPosition >= lg::Constants::LocationHomePathBegin) {
    // Going from the outer path into the home path takes one step fewer than the difference of the
    // positions. From LocationHomePathBegin - 2 to LocationHomePathBegin + 1 the difference is 3,
    // which makes 2 steps. Within the home path the plain difference counts.
    return aNewPosition - aCurrentPosition - (aCurrentPosition < lg::Constants::LocationHomePathBegin ? 1 : 0);
  }
  if (aNewPosition == lg::Constants::LocationPathLength) return lg::Constants::LocationPathLength - aCurrentPosition;
  if (aNewPosition >= aCurrentPosition) return aNewPosition - aCurrentPosition;
  // The new position is the smaller one, so the pawn has passed the end of the path. From
  // LocationPathLength - 3 to 2 this gives 2 + 3 = 5 steps.
  return aNewPosition - aCurrentPosition + lg::Constants::LocationPathLength;
}

int TokenEventQueue::GetStepsTaken(const lg::Player& aPlayer, int aToken, const SeatSlot& playerUI) const {
  UI::LudoPawnController* pawn = playerUI.Pawn(aToken);
  // Compares the engine's position with the one recorded on the pawn, so it gives 0 once
  // SetPosition has brought them together. A missing pawn counts as standing at 0.
  return GetStepsTaken(EnginePosition(aPlayer, aToken), pawn ? pawn->Position() : 0);
}

void TokenEventQueue::_UpdatePawnSorting(bool a_bTurnPlayerPawnOnTop) {
  struct Entry {
    UI::LudoPawnController* pawn;
    bool onTop;
  };
  std::vector<Entry> pawns;
  lg::GameplayManager* gameplay = _controller.Gameplay();
  // Stays empty when no priority is asked for or the connection is gone, and then no pawn is
  // raised.
  std::shared_ptr<lg::Player> current =
      a_bTurnPlayerPawnOnTop && _controller.IsConnected() ? gameplay->CurrentTurnPlayer() : nullptr;
  for (SeatSlot& seat : _controller.Seats()) {
    if (!seat.LinkedPlayer()) continue;
    // Only a turn player who is played on this device is raised; a remote player's pawns keep
    // their normal order.
    bool onTop = current && seat.IsLinkedTo(*current) && _controller.Binding().IsPlayedHere(*current);
    for (UI::LudoPawnController* pawn : seat.Pawns()) pawns.push_back({pawn, onTop});
  }
  // The screen's y grows downwards: pawns lower on the screen are drawn over those above them.
  std::stable_sort(pawns.begin(), pawns.end(), [](const Entry& a, const Entry& b) {
    return a.pawn->Rect().Position().y < b.pawn->Rect().Position().y;
  });
  int counter = 1;
  for (const Entry& entry : pawns) {
    // Each pawn in turn becomes the last sibling, so the siblings end up in sorted order. The
    // canvas order follows the same count: the third pawn gets the start value plus 3, and the
    // extra amount on top if its player has the turn.
    entry.pawn->Owner().SetAsLastSibling();
    if (engine::ui::Canvas* canvas = entry.pawn->SortingCanvas()) {
      canvas->SetSortingOrder(UI::LudoPawnController::PAWN_SORTINGORGER_START + counter +
                              (entry.onTop ? UI::LudoPawnController::PAWN_SORTINGORGER_ADDITIONAL_CURRENT_TURN : 0));
    }
    ++counter;
  }
}

}  // namespace Kestrune::Tumbleyard
