#include "gameplay/engine/match_lifecycle.h"

#include <algorithm>

#include "gameplay/engine/gameplay_manager.h"
#include "gameplay/rules/constants.h"
#include "gameplay/seats/player_bot.h"
#include "gameplay/seats/player_native.h"
#include "toolbox/logging/log.h"
#include "toolbox/timers/timer_manager.h"

namespace Kestrune::Ludo::Gameplay {

namespace pr = platform::realtime;
using Kestrune::ToolBox::Common::Utilities::Helpers;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;
namespace timer = Kestrune::ToolBox::Common::Utilities::Timer;

MatchLifecycle::~MatchLifecycle() {
  if (_readyTimer != -1 && engine::Runtime::HasCurrent()) timer::TimerManager::removeTimer(_readyTimer);
}

bool MatchLifecycle::_isLocalSeat(const Player& aPlayer) const { return &aPlayer == _manager._playerLocal.get(); }

std::shared_ptr<Player> MatchLifecycle::_remove(const Player& aPlayer) {
  auto& players = _manager._players;
  auto found = std::find_if(players.begin(), players.end(), [&](const auto& seat) { return seat.get() == &aPlayer; });
  _comingBack.erase(&aPlayer);
  if (found == players.end()) return nullptr;
  std::shared_ptr<Player> removed = *found;
  players.erase(found);
  return removed;
}

void MatchLifecycle::initialize(const std::string& aGameId) {
  _requestedGameId = aGameId;
  _manager._pinCode =
      static_cast<std::int16_t>(Helpers::Range(_manager.RNG(), Constants::PinCodeMin, Constants::PinCodeMax));
  _manager._playerLocal->connect();
}

void MatchLifecycle::rejoin(const std::string& aGameId) {
  _rejoining = true;
  _requestedGameId = aGameId;
  _manager._playerLocal->connect();
}

void MatchLifecycle::shutdown() {
  _shuttingDown = true;
  _awaySeats.clear();
  // Computer seats go before their user, so that the user is never the last one left playing.
  std::vector<std::shared_ptr<Player>> seats = _manager._players;
  for (const std::shared_ptr<Player>& seat : seats) {
    if (seat->Type() == PlayerType::Bot || seat->Type() == PlayerType::Native) seat->disconnect();
  }
  _manager._playerLocal->disconnect();
  PlayerBot::SetBotCounter(1);
  PlayerNative::SetNativeCounter(1);
}

void MatchLifecycle::addBot() {
  _addPlayer(PlayerType::Bot, -PlayerBot::BotCounter(), nullptr, nullptr);
  PlayerBot::SetBotCounter(PlayerBot::BotCounter() + 1);
}

void MatchLifecycle::addNativePlayer(const std::string* aNickname, const std::string* aAvatar) {
  _addPlayer(PlayerType::Native, -PlayerNative::NativeCounter(), aNickname, aAvatar);
  PlayerNative::SetNativeCounter(PlayerNative::NativeCounter() + 1);
}

void MatchLifecycle::_addPlayer(PlayerType aPlayerType, std::int32_t aId, const std::string* aReqNickname,
                                const std::string* aReqAvatar) {
  Log::Debug("GAMEPLAY: Adding player => type={0} id={1}", aPlayerType, aId);
  std::shared_ptr<Player> seat = Player::create(_manager, aPlayerType, aReqNickname, aReqAvatar);
  if (!seat) return;
  seat->SetId(aId);
  _manager._players.push_back(seat);
  seat->connect();
}

void MatchLifecycle::_onPlayerReady(Player& aPlayer, bool aReady) {
  if (!aReady) {
    Log::Error("GAMEPLAY: PLAYER: NOT READY: {0}\n{1}", aPlayer.Nickname(), aPlayer.ToString());
    if (_isLocalSeat(aPlayer)) return _manager.OnInitialized.Raise(false);
    if (_comingBack.count(&aPlayer) != 0 && aPlayer.Id() > 0) return _onComebackRefused(aPlayer);
    std::shared_ptr<Player> removed = _remove(aPlayer);
    if (removed && !_keepAway(removed)) removed->disconnect();
    _seatIfFull();
    return _resumeOnceBack();
  }
  Log::Info("GAMEPLAY: PLAYER: READY: {0}\n{1}", aPlayer.Nickname(), aPlayer.ToString());
  if (_isLocalSeat(aPlayer)) {
    if (_rejoining) {
      _rejoining = false;
      if (_requestedGameId.empty()) return _manager.OnInitialized.Raise(false);
      return aPlayer.rejoinGame(_requestedGameId);
    }
    if (!_requestedGameId.empty()) return aPlayer.joinGame(_requestedGameId);
    if (_manager.IsPrivate()) {
      return aPlayer.createGame(_manager.Type(), _manager.MaxPlayers(), _manager.BetAmount(), _manager.PinCode());
    }
    return aPlayer.findGame(_manager.Type(), _manager.MaxPlayers(), _manager._betAmount);
  }
  if (aPlayer.Type() == PlayerType::Bot || aPlayer.Type() == PlayerType::Native) {
    const pr::RoomView* room = _manager.CurrentRoom();
    if (room == nullptr) {
      Log::Error("GAMEPLAY: PLAYER: {0}: No room to join", aPlayer.Nickname());
      return _onGameJoined(aPlayer, false);
    }
    // A seat that had an actor in the room takes it back, with the tokens it holds.
    if (aPlayer.Id() > 0) return aPlayer.rejoinGame(room->Name());
    aPlayer.joinGame(room->Name());
  }
}

void MatchLifecycle::_onFindGame(Player& aPlayer, bool aFound) {
  if (aFound) return;
  aPlayer.createGame(_manager.Type(), _manager.MaxPlayers(), _manager.BetAmount(), _manager.PinCode());
}

void MatchLifecycle::_addRemoteSeatFor(std::int32_t aActorId) {
  const pr::RoomView* room = _manager.CurrentRoom();
  const pr::RoomActor* actor = room != nullptr ? room->FindActor(aActorId) : nullptr;
  if (actor == nullptr) return;
  // A seat back from a drop during the seating may be the one the full table waited for, and the
  // device that seats it may have become master only while it was away.
  if (_manager.getPlayerForActorId(aActorId)) return _seatIfFull();
  // A seat of this device on its way into the room carries its account already.
  if (!actor->userId.empty() && _manager.getPlayerForUserId(actor->userId)) return;
  _addPlayer(PlayerType::Remote, aActorId, nullptr, nullptr);
}

void MatchLifecycle::_addExistingPlayers() {
  const pr::RoomView* room = _manager.CurrentRoom();
  if (room == nullptr) return;
  std::vector<std::int32_t> numbers;
  for (const auto& [number, actor] : room->Actors()) numbers.push_back(number);
  for (std::int32_t number : numbers) _addRemoteSeatFor(number);
}

void MatchLifecycle::_onGameJoined(Player& aPlayer, bool aReady) {
  Log::Info("GAMEPLAY: PLAYER: JOIN: {0}: {1}\n{2}", aPlayer.Id(), aReady, aPlayer.ToString());
  const bool cameBack = _comingBack.erase(&aPlayer) > 0;
  if (!aReady) {
    if (_isLocalSeat(aPlayer)) return _manager.OnInitialized.Raise(false);
    if (cameBack && aPlayer.Id() > 0) return _onComebackRefused(aPlayer);
    std::shared_ptr<Player> removed = _remove(aPlayer);
    if (removed && _keepAway(removed)) return _resumeOnceBack();
    if (removed) removed->disconnect();
    // Another device's seat may hold the account that this one was refused for: it is shown now.
    _addExistingPlayers();
    if (removed) _manager.OnPlayerJoined.Raise(*removed, false);
    // The seat that was refused may have been all the seating, or the turns after a return, waited for.
    _seatIfFull();
    return _resumeOnceBack();
  }
  const pr::RoomView* room = _manager.CurrentRoom();
  if (_isLocalSeat(aPlayer)) {
    auto& players = _manager._players;
    if (std::none_of(players.begin(), players.end(), [&](const auto& seat) { return seat.get() == &aPlayer; })) {
      players.insert(players.begin(), _manager._playerLocal);
      _manager._turn.Resume(_manager.CurrentTurn());
    }
    // The master gave this seat its corner while it was away: the Ready that followed never reached it.
    const bool seatedWhileAway = !_manager._turn.readySeen && aPlayer.Corner() != Corner::None;
    if (seatedWhileAway) _manager._turn.readySeen = true;
    // Before the room's actors are looked at: the hosted seats stand for theirs again.
    _bringBackHostedSeats();
    _resumeOwed = _manager._turn.readySeen;
    if (room != nullptr && room->PlayerCount() == 1) {
      Log::Info("GAMEPLAY: {0}: Setting up initial state...", aPlayer.Nickname());
    }
    _addExistingPlayers();
    _manager.OnInitialized.Raise(true);
    if (seatedWhileAway) {
      Log::Info("GAMEPLAY: {0}: The table was seated while this device was away", aPlayer.Nickname());
      _manager.OnReady.Raise();
    }
    _forgetSeatsGoneWhileAway();
  } else {
    _manager.OnPlayerJoined.Raise(aPlayer, true);
  }
  _seatIfFull();
  _resumeOnceBack();
}

void MatchLifecycle::_forgetSeatsGoneWhileAway() {
  // Players who left while this device was away were never reported to it; the room no longer
  // names them, and they leave now, so that a table they left to one seat ends.
  const pr::RoomView* room = _manager.CurrentRoom();
  if (room == nullptr) return;
  std::vector<std::shared_ptr<Player>> gone;
  for (const std::shared_ptr<Player>& seat : _manager._players) {
    if (seat->Type() == PlayerType::Remote && !seat->IsLocal() && room->FindActor(seat->Id()) == nullptr) {
      gone.push_back(seat);
    }
  }
  for (const std::shared_ptr<Player>& seat : gone) _onGameLeft(*seat);
}

void MatchLifecycle::_seatIfFull() {
  const pr::RoomView* room = _manager.CurrentRoom();
  // Seated once per table: a device that became master later finds the corners given already.
  const bool unseated = !_seated && !_manager._turn.readySeen && _manager.LocalPlayer()->Corner() == Corner::None;
  if (unseated && room != nullptr && room->PlayerCount() == _manager.MaxPlayers() &&
      _manager.LocalPlayer()->IsMaster() && _hostedSeatsEntered()) {
    _getReadyToPlay();
  }
}

bool MatchLifecycle::_hostedSeatsEntered() const {
  // A seat of this device that is still on its way in has no actor to take its corner yet; its own
  // entry report seats everybody then.
  const auto& players = _manager._players;
  return std::all_of(players.begin(), players.end(),
                     [](const auto& seat) { return seat->Id() > 0 && (!_isHosted(*seat) || seat->IsActive()); });
}

bool MatchLifecycle::_isHosted(const Player& aPlayer) {
  return aPlayer.Type() == PlayerType::Bot || aPlayer.Type() == PlayerType::Native;
}

bool MatchLifecycle::_keepAway(const std::shared_ptr<Player>& aSeat) {
  // While the device's user is in the room, a seat that fails has failed on its own and is let go.
  if (_shuttingDown || !_isHosted(*aSeat) || _manager.IsConnected()) return false;
  _awaySeats.push_back(aSeat);
  return true;
}

void MatchLifecycle::_bringBackHostedSeats() {
  std::vector<std::shared_ptr<Player>> returning = std::move(_awaySeats);
  _awaySeats.clear();
  for (const std::shared_ptr<Player>& seat : returning) {
    Log::Info("GAMEPLAY: PLAYER: {0}: Coming back with the device => id={1}", seat->Nickname(), seat->Id());
    _manager._players.push_back(seat);
    _comingBack.insert(seat.get());
    seat->connect();
  }
}

void MatchLifecycle::_resumeOnceBack() {
  // The turns go on once every seat of the device is in again (or has been given up), so that none
  // of them is passed over for arriving a moment after its user.
  if (!_resumeOwed || !_comingBack.empty()) return;
  _resumeOwed = false;
  _manager._rulings.afterReturn();
}

void MatchLifecycle::_onComebackRefused(Player& aPlayer) {
  const pr::RoomView* room = _manager.CurrentRoom();
  // Its actor is gone (away longer than the room keeps one). Once play has begun the seat counts as
  // having left; before that it takes a new place at the table it was filling.
  if (_manager._turn.readySeen || room == nullptr) {
    _comingBack.erase(&aPlayer);
    aPlayer.disconnect();
    return _onGameLeft(aPlayer);
  }
  _comingBack.insert(&aPlayer);
  aPlayer.SetId(-aPlayer.Id());
  aPlayer.joinGame(room->Name());
}

void MatchLifecycle::_getReadyToPlay() {
  Log::Info("GAMEPLAY: {0}: Getting ready to play...", _manager.LocalPlayer()->Nickname());
  _seated = true;
  _manager.LocalPlayer()->Peer().OpSetRoomFlags(false, false);
  _addExistingPlayers();
  _assignSeats();
  _manager._turn.wasMaster = true;
  std::weak_ptr<bool> alive = _manager._alive;
  _readyTimer = timer::TimerManager::addTimer(timer::TimerType::ONESHOT, timer::TimerClock::REALTIME, 0.5F, {},
                                              [this, alive](std::int64_t, const std::any&) {
                                                if (alive.expired()) return;
                                                _readyTimer = -1;
                                                _sendReady();
                                              });
}

void MatchLifecycle::_assignSeats() {
  static constexpr std::array<Corner, 4> kFourCorners = {Corner::BottomLeft, Corner::BottomRight, Corner::TopRight,
                                                         Corner::TopLeft};
  std::size_t next = 1;
  for (const std::shared_ptr<Player>& seat : _manager._players) {
    bool user = _isLocalSeat(*seat);
    if (!user && next >= _manager.MaxPlayers()) continue;
    std::size_t place = user ? 0 : next++;
    Team team = _manager.MaxPlayers() == 4 ? static_cast<Team>(place + 1) : (user ? Team::One : Team::Two);
    Corner corner = _manager.MaxPlayers() == 4 ? kFourCorners[place] : (user ? Corner::BottomLeft : Corner::TopRight);
    seat->SetTeam(team);
    seat->SetCorner(corner);
    Log::Info("GAMEPLAY: PLAYER: {0}: name={1} id={2} team={3} corner={4}", seat->UserId(), seat->Nickname(),
              seat->Id(), team, corner);
  }
}

void MatchLifecycle::_sendReady() {
  if (_shuttingDown) return;
  std::vector<std::shared_ptr<Player>> seats = _manager._players;
  for (const std::shared_ptr<Player>& seat : seats) _manager._sender._sendPlayerInGameEvent(*seat);
  _manager._sender._sendGameReadyEvent();
}

void MatchLifecycle::_onGameLeft(Player& aPlayer) {
  Log::Info("GAMEPLAY: PLAYER: LEFT: {0}\n{1}", aPlayer.Id(), aPlayer.ToString());
  Corner corner = aPlayer.Corner();
  bool user = _isLocalSeat(aPlayer);
  std::shared_ptr<Player> removed = _remove(aPlayer);
  if (!removed && !user) return;
  Player& seat = removed ? *removed : aPlayer;
  if (_manager.IsConnected()) _manager.OnPlayerLeft.Raise(seat);
  if (user) {
    Log::Info("GAMEPLAY: GAME: SHUTDOWN: Complete!");
    _manager._stopService();
    _manager.OnShutdown.Raise();
    return;
  }
  if (_resumeOwed) return _resumeOnceBack();
  if (!_manager._turn.readySeen) _unseatBeforePlay();
  _manager._rulings.afterDeparture(corner);
}

void MatchLifecycle::_unseatBeforePlay() {
  // A Ready of this device's own seating is still to come and starts play with the seats left.
  const pr::RoomView* room = _manager.CurrentRoom();
  if (_seated || room == nullptr || !_manager.LocalPlayer()->IsMaster()) return;
  // A seating that a master gone since had begun never started play: the table takes players again,
  // and the corners are given anew once it is full.
  if (!room->IsOpen()) _manager.LocalPlayer()->Peer().OpSetRoomFlags(true, true);
  for (const std::shared_ptr<Player>& seat : _manager._players) {
    if (seat->Corner() == Corner::None) continue;
    seat->SetTeam(Team::None);
    seat->SetCorner(Corner::None);
  }
}

void MatchLifecycle::_onGameAborted(Player& aPlayer, ToolBox::Photon::Player::StatusCode aCode) {
  Log::Info("GAMEPLAY: GAME: ABORTED: {0}\n{1}", aPlayer.Id(), aPlayer.ToString());
  std::shared_ptr<Player> removed = _remove(aPlayer);
  if (removed && _isHosted(*removed)) _keepAway(removed);
  _manager.OnGameAborted.Raise(removed ? *removed : aPlayer, aCode);
}

}  // namespace Kestrune::Ludo::Gameplay
