#include "sim/sim_match.h"

#include <algorithm>
#include <map>
#include <string>

#include <fmt/format.h>

#include "app/game/game.h"
#include "gameplay/engine/gameplay_manager.h"
#include "match/controller/game_controller.h"
#include "server/backend/backend.h"
#include "server/backend/backend_context.h"
#include "services/account/account_manager.h"
#include "toolbox/timers/timer_manager.h"

namespace sim {

namespace {

using Kestrune::Tumbleyard::GameController;
using Kestrune::Tumbleyard::TokenEventType;

// These limits are in seconds of the simulated clock that now_ follows, not of real time.
constexpr double kToLobby = 120;      // from the first scene to the lobby
constexpr double kLobbySettle = 2;    // the lobby's own start-up work, before it is measured
constexpr double kMatchLimit = 3600;  // a match that has not ended by then never will
constexpr double kStandStill = 45;    // longest a seated table may go without a write or an event
constexpr double kReturnSettle = 35;  // the wallet is read again 30 s after the return

const char* NameOf(Stage stage) {
  switch (stage) {
    case Stage::Starting:
      return "starting";
    case Stage::SigningIn:
      return "signing in";
    case Stage::Lobby:
      return "in the lobby";
    case Stage::Playing:
      return "playing";
    case Stage::EndScreen:
      return "on the end screen";
    case Stage::BackInLobby:
      return "back in the lobby";
  }
  return "?";
}

}  // namespace

SimMatch::SimMatch(const Scenario& scenario, RoomTrace& trace)
    : scenario_(scenario), trace_(trace), world_(testing_support::StandInWorldOptions{scenario.seed, 0, 0, "DE"}) {
  // The trace belongs to the caller, so the destructor takes it off the world again.
  world_.ObserveRooms(&trace_);
  for (std::size_t index = 0; index < scenario.devices.size(); ++index) {
    // Each device gets its own seed: scenario seed 3 gives 49, 50, 51 and so on. Up to 16 devices
    // fit before the numbers of seed 4 begin at 65.
    devices_.push_back(std::make_unique<SimDevice>(world_, scenario.seed * 16 + index + 1, scenario.devices[index]));
    watches_.push_back(std::make_unique<MatchWatch>(*devices_.back(), static_cast<int>(index), trace_, findings_));
  }
  launchAt_.resize(devices_.size());
  quitter_.resize(devices_.size(), false);
  leftUnfinished_.resize(devices_.size(), false);
  for (const Fault& fault : scenario.faults) strikes_.push_back(Strike{fault, false, std::nullopt, -1, {}, 0});
}

// The order matters. Watches were built on their devices and on findings_, and devices on the
// world, so each group goes before what it refers to. Left to member order, findings_ would be
// destroyed before the watches.
SimMatch::~SimMatch() {
  world_.ObserveRooms(nullptr);
  watches_.clear();
  devices_.clear();
}

// Each phase needs the one before it, so a lobby that is never reached, a match that never ends or
// a stalled table returns at once with the findings so far.
Findings SimMatch::Run() {
  if (!RunUntil(kToLobby, [this] { return All(Stage::Lobby); })) {
    findings_.Add("every device reaches the lobby", fmt::format("not after {:.0f} s", kToLobby));
    return findings_;
  }
  // A condition that is never true makes RunUntil spend the whole span.
  RunUntil(now_ + kLobbySettle, [] { return false; });
  // Both measurements, this one and the one in CheckAfterReturn, come after the same settling, so
  // that their difference belongs to the match.
  world_.SettleForwarded();
  for (auto& device : devices_) before_.push_back(Measure(*device));
  Launch();
  // The limit counts from the launch, not from the first frame. A stall also ends the wait, since
  // CheckTablesMove has then already added its finding.
  if (!RunUntil(now_ + kMatchLimit, [this] { return stalled_ || All(Stage::BackInLobby); })) {
    std::string stages;
    for (std::size_t index = 0; index < devices_.size(); ++index) {
      stages +=
          fmt::format("{}device {} {}", stages.empty() ? "" : ", ", index, NameOf(devices_[index]->CurrentStage()));
    }
    findings_.Add("every match ends", fmt::format("not after {:.0f} s: {}", kMatchLimit, stages));
    return findings_;
  }
  // A table that stands still stays still: what follows would only repeat it.
  if (stalled_) return findings_;
  RunUntil(now_ + kReturnSettle, [] { return false; });
  for (auto& watch : watches_) watch->Finish();
  CheckAfterReturn();
  CheckRanksAgree();
  CheckRejoins();
  return findings_;
}

bool SimMatch::All(Stage stage) const {
  return std::all_of(devices_.begin(), devices_.end(),
                     [stage](const auto& device) { return device->CurrentStage() == stage; });
}

// The limit is a point on the match's clock, not a duration, which is why callers add now_. The
// condition is asked before each step and once more past the limit, so one that the last step
// fulfils still counts. The last frame may carry now_ slightly beyond the limit.
bool SimMatch::RunUntil(double limit, const std::function<bool()>& done) {
  while (now_ < limit) {
    if (done()) return true;
    StepOnce();
  }
  return done();
}

// Needs at least one device, because the search starts from index 0. With frames due at 10.016,
// 10.010 and 10.010 the second device goes first: the comparison is strict, so a tie falls to the
// lower index and the order is the same in every run.
void SimMatch::StepOnce() {
  std::size_t next = 0;
  for (std::size_t index = 1; index < devices_.size(); ++index) {
    if (devices_[index]->NextFrameAt() < devices_[next]->NextFrameAt()) next = index;
  }
  devices_[next]->Frame();
  watches_[next]->Observe();
  // Devices keep their own clocks, and the one that just ran may be behind another, so the shared
  // time only moves forward.
  now_ = std::max(now_, devices_[next]->Now());
  for (std::size_t index = 0; index < devices_.size(); ++index) {
    // launchAt_ is not cleared after a launch. The stage keeps a device from launching again: one
    // that has returned is in BackInLobby, not Lobby.
    if (launchAt_[index] && now_ >= *launchAt_[index] && devices_[index]->CurrentStage() == Stage::Lobby) {
      devices_[index]->Launch(scenario_);
      // The trace's match starts with the launch of device 0, whose gameplay supplies the bet.
      // Without a gameplay the bet is recorded as 0.
      if (index == 0) {
        GameController* controller = devices_[0]->Controller();
        const std::int32_t bet =
            controller != nullptr && controller->Gameplay() != nullptr ? controller->Gameplay()->BetAmount() : 0;
        trace_.BeginMatch(scenario_.seed, static_cast<int>(scenario_.variation), scenario_.seats, bet,
                          static_cast<int>(devices_.size()), now_);
      }
    }
  }
  // Set once, by the first watch that reports a seat, and never moved later: AfterStart faults
  // count from here.
  if (!seatedAt_ && std::any_of(watches_.begin(), watches_.end(), [](const auto& watch) { return watch->Seated(); })) {
    seatedAt_ = now_;
  }
  StrikeFaults();
  CheckTablesMove();
}

// Only sets the times; StepOnce does the launching. At 42 s a delay of 1.5 launches the device in
// the first step that reaches 43.5 s.
void SimMatch::Launch() {
  for (std::size_t index = 0; index < devices_.size(); ++index) {
    launchAt_[index] = now_ + scenario_.devices[index].launchDelay;
  }
}

// Runs after every frame. A strike hits one device once, but stays in the list because its network
// may still have to be restored and CheckRejoins reads it at the end.
void SimMatch::StrikeFaults() {
  for (Strike& strike : strikes_) {
    if (strike.restoreAt && now_ >= *strike.restoreAt) {
      // Cleared before the search below, which also visits this strike and would otherwise take it
      // for a drop still running. With drops due back at 110 s and 125 s on one device, the link
      // stays down at 110 and returns at 125.
      strike.restoreAt.reset();
      // Two drops of one device overlap: its link comes back when the longer one ends.
      const bool stillDown = std::any_of(strikes_.begin(), strikes_.end(), [&](const Strike& other) {
        return other.device == strike.device && other.restoreAt.has_value();
      });
      if (!stillDown) testing_support::StandInWorld::SetRoomsReachable(devices_[strike.device]->world(), true);
    }
    if (strike.struck) continue;
    // The master is looked up anew at every step, so the fault hits whichever device holds that
    // seat when the moment comes. The break keeps a second match from being hit by the same
    // strike.
    for (std::size_t index = 0; index < devices_.size(); ++index) {
      const bool target =
          strike.fault.onMaster ? watches_[index]->LocalSeatIsMaster() : static_cast<int>(index) == strike.fault.device;
      if (!target || devices_[index]->CurrentStage() != Stage::Playing) continue;
      if (!MomentCame(strike, static_cast<int>(index))) continue;
      Hit(strike, static_cast<int>(index));
      break;
    }
  }
}

// Asked again at every step until it says yes, so a moment that passes between two steps is simply
// missed and the next one is waited for. A device that is not connected never qualifies.
bool SimMatch::MomentCame(const Strike& strike, int device) const {
  GameController* controller = devices_[device]->Controller();
  if (controller == nullptr || !controller->IsConnected()) return false;
  const bool started = controller->Session().GameStarted();
  const auto& events = controller->Events();
  switch (strike.fault.moment) {
    case FaultMoment::Seating:
      return !started;
    // Both conditions must hold. Seated at 20 s with 15 s to wait, the fault is due from 35 s on,
    // or later if the game has not started by then.
    case FaultMoment::AfterStart:
      return started && seatedAt_ && now_ >= *seatedAt_ + strike.fault.afterSeconds;
    // The current event is read only while the queue is busy.
    case FaultMoment::MidMove:
      return started && events.IsBusy() && events.currentEvent().Type == TokenEventType::MOVE;
    case FaultMoment::AfterKill:
      return started && events.IsBusy() && events.currentEvent().Type == TokenEventType::KILL;
  }
  return false;
}

// Quit leaves through the device itself and needs no network change. Both kinds of drop cut the
// link and set a time for its return, but a long one also counts as having left, so CheckRejoins
// expects nothing of that device.
void SimMatch::Hit(Strike& strike, int device) {
  strike.struck = true;
  strike.device = device;
  SimDevice& target = *devices_[device];
  // A player whom the rules have ranked leaves a match already won or lost: that is no quitting.
  if (strike.fault.kind != FaultKind::ShortDrop && !watches_[device]->LocalRanked()) leftUnfinished_[device] = true;
  if (strike.fault.kind == FaultKind::Quit) {
    quitter_[device] = true;
    target.Quit();
    return;
  }
  // A device that has not yet been told it entered its table (its client may already stand in the
  // room) has no table to rejoin: it leaves with an error instead, as a failed first connection does.
  GameController* controller = target.Controller();
  if (controller != nullptr && !controller->Session().TableIDToReconnect().empty()) {
    // When this is skipped the room stays empty, and CheckRejoins passes over the strike.
    strike.room = watches_[device]->Room();
    strike.actor = watches_[device]->LocalActor();
  }
  // The rooms become unreachable before the link is cut, so that the device cannot connect again
  // at once.
  testing_support::StandInWorld::SetRoomsReachable(target.world(), false);
  world_.SeverRoomLink(target.world());
  strike.restoreAt = now_ + strike.fault.outageSeconds;
  if (strike.fault.kind == FaultKind::LongDrop) quitter_[device] = true;
}

// A table counts only while its device is playing and seated, and only once the trace knows its
// room.
void SimMatch::CheckTablesMove() {
  for (std::size_t index = 0; index < devices_.size(); ++index) {
    const MatchWatch& watch = *watches_[index];
    if (devices_[index]->CurrentStage() != Stage::Playing || !watch.Seated()) continue;
    const RoomTrace::Room* room = trace_.Find(watch.Room());
    if (room == nullptr) continue;
    // The last activity is counted from the launch, so now_ is brought to the same zero: at 200 s,
    // launched at 122 with the last activity at 30, the table has been quiet for 48 s, over the
    // limit of 45.
    const double quiet = now_ - trace_.LaunchedAt() - room->lastActivity;
    if (quiet > kStandStill) {
      stalled_ = true;
      findings_.Add("no table stands still",
                    fmt::format("device {}'s table did nothing for {:.0f} s, from {:.1f} s: {}", index, quiet,
                                room->lastActivity, watch.State()));
    }
  }
}

// The scope makes the device's runtime the current one, so the timer manager and the local player
// are those of this device. It must be opened before either is asked.
SimMatch::Lobby SimMatch::Measure(SimDevice& device) {
  engine::Runtime::Scope scope(device.runtime());
  Lobby lobby;
  lobby.timers = Kestrune::ToolBox::Common::Utilities::Timer::TimerManager::Instance().PendingCount();
  const std::string account = Kestrune::ToolBox::Accounts::AccountManager::LocalPlayer().Id();
  world_.Backend().Serve(
      [&](server::backend::BackendContext& context) { lobby.serverCoins = context.wallet.Balances(account)["CO"]; });
  return lobby;
}

void SimMatch::CheckAfterReturn() {
  world_.SettleForwarded();
  std::map<std::string, std::int64_t> gainsByRoom;
  // Outside online mode the bet and the pot are 0, so any gain at all becomes a finding.
  const std::int64_t bet = scenario_.mode == Mode::Online ? trace_.Bet() : 0;
  const std::int64_t pot = bet * scenario_.seats;
  for (std::size_t index = 0; index < devices_.size(); ++index) {
    SimDevice& device = *devices_[index];
    const Lobby after = Measure(device);
    const std::string who = fmt::format("device {}", index);
    // Measure has closed its own scope by now, and the lobby's coins must be read in this device's
    // runtime.
    engine::Runtime::Scope scope(device.runtime());
    const std::int64_t shown = app::Game::Instance().PlayerCoins();
    if (shown != after.serverCoins) {
      findings_.Add("the lobby ends on the server's balance",
                    fmt::format("{} shows {} coins, the server holds {}", who, shown, after.serverCoins));
    }
    const std::int64_t gain = after.serverCoins - before_[index].serverCoins;
    if (gain > 0 && leftUnfinished_[index]) {
      findings_.Add("nothing is paid to a player who quit", fmt::format("{} gained {} coins", who, gain));
    }
    // The balance before the launch still held the stake. With a bet of 100 and 4 seats the pot is
    // 400, and a winner may end at most 300 above where it began.
    if (gain > pot - bet) {
      findings_.Add("no more than the pot is paid out", fmt::format("{} gained {} of a pot of {}", who, gain, pot));
    }
    // Losses count as 0, so that one device's lost stake cannot hide too large a payment to
    // another in the same room.
    gainsByRoom[watches_[index]->Room()] += std::max<std::int64_t>(gain, 0);
    if (after.timers > before_[index].timers) {
      findings_.Add("nothing of a match outlives it", fmt::format("{} has {} timers in the lobby, {} before the match",
                                                                  who, after.timers, before_[index].timers));
    }
    GameController* controller = device.Controller();
    if (controller == nullptr) continue;
    // Each check overwrites the text of the one before, so a device gets one finding that names
    // the last leftover found.
    std::string left;
    if (controller->IsConnected()) left = "the match is still connected";
    if (controller->Session().Reconnecting()) left = "a rejoin still runs";
    if (controller->Session().BotFillRunning()) left = "the bot fill still runs";
    for (auto& seat : controller->Seats()) {
      if (seat.IsShown()) left = "a seat is still shown";
      for (auto* pawn : seat.Pawns()) {
        if (pawn != nullptr && pawn->Owner().ActiveSelf()) left = "a pawn is still on the board";
      }
    }
    if (!left.empty()) findings_.Add("nothing of a match outlives it", fmt::format("{}: {}", who, left));
  }
  for (const auto& [room, gains] : gainsByRoom) {
    if (gains > pot)
      findings_.Add("no more than the pot is paid out", fmt::format("{} paid {} of {}", room, gains, pot));
  }
}

// Compares each pair of devices once, and only if they ended in the same room. An actor ranked on
// just one of them is no disagreement; where both have an entry, rank and reward must both be
// equal.
void SimMatch::CheckRanksAgree() {
  for (std::size_t one = 0; one < watches_.size(); ++one) {
    for (std::size_t two = one + 1; two < watches_.size(); ++two) {
      if (watches_[one]->Room() != watches_[two]->Room()) continue;
      for (const auto& [actor, rank] : watches_[one]->Ranks()) {
        auto other = watches_[two]->Ranks().find(actor);
        if (other == watches_[two]->Ranks().end() || other->second == rank) continue;
        findings_.Add("devices agree on every rank and reward",
                      fmt::format("actor {}: device {} has rank {} reward {}, device {} rank {} reward {}", actor, one,
                                  rank.first, rank.second, two, other->second.first, other->second.second));
      }
    }
  }
}

void SimMatch::CheckRejoins() {
  for (const Strike& strike : strikes_) {
    // A drop before the device had a room leaves nothing to rejoin; a player who also quits is gone.
    if (!strike.struck || strike.fault.kind != FaultKind::ShortDrop || strike.room.empty()) continue;
    if (quitter_[strike.device]) continue;
    const MatchWatch& watch = *watches_[strike.device];
    const bool ended = devices_[strike.device]->ReachedEndScreen();
    // All three must hold: a device that dropped as actor 2 must reach its end screen in the same
    // room and still as actor 2. A new seat or another room counts as a failed rejoin.
    if (ended && watch.Room() == strike.room && watch.LocalActor() == strike.actor) continue;
    findings_.Add("a short drop plays on with its seats",
                  fmt::format("device {} dropped as actor {} of {} and ended {} as actor {} of {}", strike.device,
                              strike.actor, strike.room, ended ? "on the end screen" : "without its end screen",
                              watch.LocalActor(), watch.Room()));
  }
}

}  // namespace sim
