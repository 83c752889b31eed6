/*
 * Watches one device during a match and reports where its screen, its rules engine and the room
 * disagree. Observe is the entry point: it attaches to the engine, then compares pawns with rules,
 * tokens with the room's trace and, at the end screen, kills seen with kills shown. Differences in
 * positions must outlast kSettleSeconds to count, so the times at which they began are kept
 * between calls. Finish ends the subscriptions, and State describes a match for a reader.
 */
#include "sim/match_watch.h"

#include <array>

#include <fmt/format.h>

#include "gameplay/engine/gameplay_manager.h"
#include "match/board/ludo_path_object_controller.h"
#include "match/controller/game_controller.h"
#include "match/controller/token_positions.h"

namespace sim {

namespace {

namespace lg = Kestrune::Ludo::Gameplay;
using Kestrune::Tumbleyard::GameController;

// From this position on a token is home, and its pawn is no longer compared.
constexpr int kHome = 58;
// Longer than any link delay both ways plus a slow frame: past this a difference is no message in flight.
constexpr double kSettleSeconds = 2.0;

bool SecondOfJoint(const std::array<lg::JointToken, 2>& joints, int token) {
  for (const lg::JointToken& joint : joints) {
    if (joint.isValid() && joint.Second == token) return true;
  }
  return false;
}

// Position 52 is the extra cell while the seat may not yet enter its home column.
bool Circling(const lg::GameplayManager& gameplay, const lg::Player& player) {
  // In Master and Quick a seat with no kill yet is still circling; its first kill ends that. In
  // the other types the answer is false from the start.
  const bool lockedVariation = gameplay.Type() == lg::GameType::Master || gameplay.Type() == lg::GameType::Quick;
  return lockedVariation && player.Kills() <= 0;
}

std::string Positions(const std::vector<std::int32_t>& tokens) { return fmt::format("[{}]", fmt::join(tokens, ",")); }

std::string Record(const Kestrune::Tumbleyard::TokenEventData& record) {
  std::string text =
      fmt::format("record {} ({}, {})", static_cast<int>(record.Type), record.EventDataOne, record.EventDataTwo);
  if (record.Player) {
    text += fmt::format(" of {} at {}", record.Player->Nickname(), Positions(record.Player->Tokens()));
    // The record's first number serves as a token index here, but not every record need hold one,
    // so it is used only from 0 to 3.
    if (record.PlayerUI != nullptr && record.EventDataOne >= 0 && record.EventDataOne < 4) {
      if (auto* pawn = record.PlayerUI->Pawn(record.EventDataOne)) {
        text += fmt::format(", its pawn at {} shown {}", pawn->Position(), pawn->Owner().ActiveInHierarchy());
      }
    }
  }
  return text;
}

}  // namespace

MatchWatch::MatchWatch(SimDevice& device, int index, const RoomTrace& trace, Findings& findings)
    : device_(device), index_(index), trace_(trace), findings_(findings) {}

std::string MatchWatch::Where() const { return fmt::format("device {} at {:.2f} s", index_, device_.Now()); }

// Makes one comparison of the present state; nothing is waited for. It returns early while there
// is no engine, during a dropped connection and before the game has started, so the checks below
// can rely on all three.
void MatchWatch::Observe() {
  GameController* controller = device_.Controller();
  if (controller == nullptr || controller->Gameplay() == nullptr) return;
  // The checks touch the device's objects, so its runtime is made current for the rest of the
  // call.
  engine::Runtime::Scope scope(device_.runtime());
  lg::GameplayManager& gameplay = *controller->Gameplay();
  if (&gameplay != watched_) Attach(gameplay);
  if (!controller->IsConnected()) {
    // Back from a drop, the device hears the room afresh: a difference it saw before is no older.
    boardWrongSince_.reset();
    // Clearing these gives each player the full settling time again after the reconnect.
    tokensWrongSince_.clear();
    return;
  }
  // Name and actor are remembered, so they still hold when the engine has no current room later.
  if (gameplay.CurrentRoom() != nullptr) {
    room_ = gameplay.CurrentRoom()->Name();
    localActor_ = gameplay.CurrentRoom()->OwnActor();
  }
  // Once set it stays set, even if the session later reports no running game.
  seated_ = seated_ || controller->Session().GameStarted();
  if (!controller->Session().GameStarted()) return;
  CheckBoardAtRest();
  CheckAgreesWithRoom();
  // Kills still waiting in the queue are not shown yet, so the totals are compared once it is at
  // rest.
  if (device_.CurrentStage() == Stage::EndScreen && controller->Events().IsAtRest()) CheckKillsShown();
}

// Follows a new engine. A second one is itself a finding, but the watch still moves on to it and
// drops its subscriptions to the first.
void MatchWatch::Attach(lg::GameplayManager& gameplay) {
  if (watched_ != nullptr) {
    findings_.Add("one match, one engine", fmt::format("{} started a second engine for one match", Where()));
  }
  watched_ = &gameplay;
  subscriptions_.clear();
  subscriptions_.push_back(
      gameplay.OnKillToken.Subscribe([this](lg::Player& attacker, int, lg::Player& victim, int victimToken) {
        // Counts the kill when the rules report it; the event queue keeps its own count of those
        // shown.
        ++killsSeenOf_[victim.Id()];
        GameController* controller = device_.Controller();
        auto& binding = controller->Binding();
        // These notes surface only as part of a finding about kills.
        killNotes_ += fmt::format(" [{}>{}:{} seats {}{} connected {}]", attacker.Id(), victim.Id(), victimToken,
                                  binding._getUIPlayer(attacker) != nullptr, binding._getUIPlayer(victim) != nullptr,
                                  controller->IsConnected());
      }));
  // A victim that leaves before its kill comes up in the queue has no seat any more to show it on.
  subscriptions_.push_back(gameplay.OnPlayerLeft.Subscribe([this](lg::Player& player) {
    // With 3 kills seen and 2 shown when the player leaves, 1 is excused later. A player who was
    // never killed gets a count of 0 here.
    const int unshown = killsSeenOf_[player.Id()] - device_.Controller()->Events().KillsShownOf(player.Id());
    killsGoneWithVictim_[player.Id()] = unshown;
  }));
  subscriptions_.push_back(gameplay.OnPlayerRanked.Subscribe([this](lg::Player& player, int, int) {
    if (player.Id() == localActor_) localRanked_ = true;
  }));
}

// True when the room names this device's own actor as its master; without a connection or a room
// it is false.
bool MatchWatch::LocalSeatIsMaster() const {
  GameController* controller = device_.Controller();
  if (controller == nullptr || !controller->IsConnected()) return false;
  const auto* room = controller->Gameplay()->CurrentRoom();
  return room != nullptr && room->MasterClientId() == room->OwnActor();
}

// Compares each shown pawn with its token's position in the rules, and reports a difference that
// lasts.
void MatchWatch::CheckBoardAtRest() {
  GameController& controller = *device_.Controller();
  // While events play, pawns rightly lag behind the rules, so the time starts over.
  if (!controller.Events().IsAtRest()) {
    boardWrongSince_.reset();
    return;
  }
  const lg::GameplayManager& gameplay = *controller.Gameplay();
  std::string wrong;
  for (auto& seat : controller.Seats()) {
    const std::shared_ptr<lg::Player>& player = seat.LinkedPlayer();
    if (!player || !seat.IsShown()) continue;
    const std::vector<std::int32_t> tokens = player->Tokens();
    const std::array<lg::JointToken, 2> joints = player->JointTokens();
    const bool circling = Circling(gameplay, *player);
    for (int token = 0; token < static_cast<int>(tokens.size()); ++token) {
      // A joint pair is checked through the pawn of its first token, so the second is skipped.
      if (SecondOfJoint(joints, token)) continue;
      const int first = Kestrune::Tumbleyard::FirstOfJoint(joints, token);
      const int position = Kestrune::Tumbleyard::EnginePosition(tokens, first);
      if (position >= kHome) continue;  // a pawn at home leaves the board
      auto* pawn = seat.Pawn(first);
      if (pawn == nullptr) continue;
      // Both the cell the pawn stands on and the position it holds must match, as either could be
      // left behind by a move.
      const bool placed = pawn->getCurrentLudoPathObjectController() == pawn->cellForPosition(position, circling);
      if (!placed || pawn->Position() != position) {
        wrong = fmt::format("{}'s token {} is at {} in the rules, its pawn at {} (tokens {})", player->Nickname(),
                            token, position, pawn->Position(), Positions(tokens));
        break;
      }
    }
    // One misplaced pawn is enough; the text names the first one found.
    if (!wrong.empty()) break;
  }
  if (wrong.empty()) {
    boardWrongSince_.reset();
    return;
  }
  // The time belongs to the whole board, not to one pawn. If something is wrong at 10.0 s and at
  // each check after it, the finding comes at the first check past 12.0 s, even if another pawn is
  // the wrong one by then.
  if (!boardWrongSince_) boardWrongSince_ = device_.Now();
  if (device_.Now() - *boardWrongSince_ > kSettleSeconds)
    findings_.Add("pawns stand where the rules say", fmt::format("{}: {}", Where(), wrong));
}

// Compares each active player's tokens on this device with those the room's trace holds, timing
// each player separately.
void MatchWatch::CheckAgreesWithRoom() {
  const RoomTrace::Room* room = trace_.Find(room_);
  if (room == nullptr) return;
  for (const auto& player : device_.Controller()->Gameplay()->Players()) {
    auto held = room->tokens.find(player->Id());
    // With nothing held, a player no longer active or equal tokens there is no difference to time,
    // so an earlier start is forgotten.
    if (held == room->tokens.end() || !player->IsActive() || player->Tokens() == held->second) {
      tokensWrongSince_.erase(player->Id());
      continue;
    }
    // A write is seen by its writer before the room has it, and by the others after: only a
    // difference that outlasts every delay is a write lost.
    const double since = tokensWrongSince_.try_emplace(player->Id(), device_.Now()).first->second;
    if (device_.Now() - since > kSettleSeconds) {
      findings_.Add("devices agree on every pawn",
                    fmt::format("{}: {} (actor {}) has {} where the room holds {}", Where(), player->Nickname(),
                                player->Id(), Positions(player->Tokens()), Positions(held->second)));
    }
  }
}

// Settles the kill counts and keeps the final ranks, once per watch; later calls return at once.
void MatchWatch::CheckKillsShown() {
  GameController& controller = *device_.Controller();
  if (ended_) return;
  ended_ = true;
  for (const auto& [victim, seen] : killsSeenOf_) {
    const int shown = controller.Events().KillsShownOf(victim);
    const auto gone = killsGoneWithVictim_.find(victim);
    const int excused = gone == killsGoneWithVictim_.end() ? 0 : gone->second;
    // More shown than seen means a repeat. Fewer is accepted up to the number excused: 3 seen, 2
    // shown and 1 excused passes, but 1 shown leaves 2 missing and is reported.
    if (shown > seen || seen - shown > excused) {
      findings_.Add("every kill is shown once",
                    fmt::format("{}: actor {} killed {} times, {} shown, {} gone with it:{}", Where(), victim, seen,
                                shown, excused, killNotes_));
    }
  }
  for (const auto& entry : controller.Ranks().RankData) {
    // Kept by actor id; rank entries without a player are passed over.
    if (entry.Player) ranks_[entry.Player->Id()] = {entry.Rank, entry.Reward};
  }
}

// Puts the connection, the event queue, the current turn and its timers into one line of text. It
// changes nothing in the watch.
std::string MatchWatch::State() const {
  GameController* controller = device_.Controller();
  if (controller == nullptr || controller->Gameplay() == nullptr) return "no match";
  engine::Runtime::Scope scope(device_.runtime());
  const lg::GameplayManager& gameplay = *controller->Gameplay();
  const auto& events = controller->Events();
  std::string state =
      fmt::format("connected {}, started {}, queue {}", controller->IsConnected(), controller->Session().GameStarted(),
                  events.IsAtRest() ? "at rest" : "busy with " + Record(events.currentEvent()));
  if (const auto player = gameplay.CurrentTurnPlayer()) {
    state += fmt::format("; turn of {} (actor {}, type {}), can roll {}, rolls [{}], move available {}",
                         player->Nickname(), player->Id(), static_cast<int>(player->Type()), player->CanRoll(),
                         fmt::join(player->DiceRolls(), ","), gameplay.isMoveAvailable(*player));
  }
  const lg::TurnState& turn = gameplay.Turn();
  state += fmt::format("; rulings owed {}, actions in flight {}, ended {}; roll timer {}, best-move timer {}",
                       turn.pendingRulings, turn.actionsInFlight, turn.turnEnded, controller->Turns().RollTimerId(),
                       controller->Turns().BestMoveTimerId());
  for (const auto& seat : controller->Seats()) {
    // An empty seat equals a missing turn player, as both are null, so the second test keeps empty
    // seats out.
    if (seat.LinkedPlayer() == gameplay.CurrentTurnPlayer() && seat.LinkedPlayer()) {
      state += fmt::format("; its seat: automatic {}, die usable {}, arrow {}", seat.BotOn(), seat.DiceInteractable(),
                           seat.IsTurnArrowActive());
    }
  }
  return state;
}

// The handlers hold a pointer to this watch, so they must be gone before it is.
void MatchWatch::Finish() { subscriptions_.clear(); }

}  // namespace sim
