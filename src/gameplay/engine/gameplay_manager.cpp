/*
 * Sets up a match with its local player, rules and dice, drives the seats from a periodic timer
 * and answers questions about the match. The constructor checks its arguments, creates the local
 * seat and only then starts the timer. Settings shared by the room are read from its properties,
 * with the engine's own values or a default where the room has none. The _alive flag ties the
 * timer's callback and the update loop to the engine's life, because a seat's update may destroy
 * the engine.
 */
#include "gameplay/engine/gameplay_manager.h"

#include <stdexcept>

#include "engine/core/runtime.h"
#include "gameplay/bots/bot_profiles.h"
#include "gameplay/protocol/joint_wire.h"
#include "gameplay/protocol/keys.h"
#include "gameplay/protocol/seat_values.h"
#include "gameplay/rules/application.h"
#include "gameplay/rules/constants.h"
#include "gameplay/seats/seat_accounts.h"
#include "toolbox/logging/log.h"
#include "toolbox/timers/timer_manager.h"
#include "toolkit/text/composite_format.h"

namespace Kestrune::Ludo::Gameplay {

namespace wr = wire::realtime;
using Kestrune::ToolBox::Common::Utilities::Helpers;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;
using Keys = ProtocolKeys;
namespace timer = Kestrune::ToolBox::Common::Utilities::Timer;

namespace {

// Runs in the constructor's initialiser list, so a bad argument throws before a seat is created or
// a timer started. Its checks leave the bet above zero and the seats at 2 or 4.
IGameState& Checked(IGameState* aGameState, GameType aType, std::uint8_t aMaxPlayers, std::int32_t aBetAmount) {
  if (aGameState == nullptr) throw std::invalid_argument("GameplayManager: Invalid game state interface!");
  if (aType != GameType::Classic && aType != GameType::Master && aType != GameType::Quick) {
    throw std::invalid_argument(toolkit::Format("GameplayManager: Unsupported game type => {0}", aType));
  }
  if (aMaxPlayers != 2 && aMaxPlayers != 4) {
    throw std::invalid_argument(
        toolkit::Format("GameplayManager: Unsupported number of max players => {0}", static_cast<int>(aMaxPlayers)));
  }
  if (aBetAmount <= 0) {
    throw std::invalid_argument(toolkit::Format("GameplayManager: Unsupported bet amount => {0}", aBetAmount));
  }
  return *aGameState;
}

}  // namespace

// The clock alone would give two devices that open a match in the same second the same dice; the
// device's own entropy keeps their rolls apart.
std::uint32_t GameplayManager::_diceSeed() {
  return static_cast<std::uint32_t>(Helpers::getUnixEpochTimestamp()) ^
         static_cast<std::uint32_t>(engine::Runtime::Current().Random()());
}

GameplayManager::GameplayManager(IGameState* aGameState, GameType aType, std::uint8_t aMaxPlayers,
                                 std::int32_t aBetAmount, bool aPrivate, const std::string& aRegion)
    : _gameState(&Checked(aGameState, aType, aMaxPlayers, aBetAmount)),
      _region(aRegion),
      _type(aType),
      _maxPlayers(aMaxPlayers),
      _betAmount(aBetAmount),
      _private(aPrivate),
      _rng(_diceSeed()),
      _rules(aType, aMaxPlayers, *aGameState) {
  // The seat is given a reference to this engine, so it is created in the body, when all members
  // are initialised. The cast is not checked at run time: it relies on create returning a
  // PlayerLocal for PlayerType::Local.
  _playerLocal = std::static_pointer_cast<PlayerLocal>(Player::create(*this, PlayerType::Local, nullptr, nullptr));
  _players.push_back(_playerLocal);
  // The callback holds the flag weakly; a shared copy would keep it from ever expiring.
  std::weak_ptr<bool> alive = _alive;
  _updateTimer =
      timer::TimerManager::addTimer(timer::TimerType::PERIODIC, timer::TimerClock::REALTIME, Constants::UpdateInterval,
                                    {}, [this, alive](std::int64_t, const std::any&) {
                                      // The flag is tested before this is touched, since the
                                      // pointer dangles once the engine is gone.
                                      if (!alive.expired()) _updateHandler();
                                    });
  Log::Info("GAMEPLAY: Created => type={0} maxPlayers={1} region={2} betAmount={3}", _type,
            static_cast<int>(_maxPlayers), _region, _betAmount);
}

GameplayManager::~GameplayManager() {
  // Expires the flag before the timer is removed, so a callback that still comes finds the engine
  // gone.
  _alive.reset();
  _stopService();
}

void GameplayManager::_stopService() {
  // An id of -1 means that no timer is running, which makes a second call harmless. The timer is
  // removed only while there is a current runtime.
  if (_updateTimer != -1 && engine::Runtime::HasCurrent()) timer::TimerManager::removeTimer(_updateTimer);
  _updateTimer = -1;
}

// Prepares what matches share, and needs a current runtime for the profiles. A missing profile
// list does not change the result; it only logs a warning.
bool GameplayManager::initializeGlobal() {
  JointTokenWire::photonRegister();
  BotProfiles::initializeProfiles();
  PlayfabHelpers::presignSeatAccounts();
  Log::Info("GAMEPLAY: Global initialization complete!");
  return true;
}

void GameplayManager::_updateHandler() {
  std::weak_ptr<bool> alive = _alive;
  // Works on a copy because an update may change _players, and the copied pointers keep each seat
  // alive while it runs. The local player goes first, and its own type keeps the loop from adding
  // it twice.
  std::vector<std::shared_ptr<Player>> pumped{_playerLocal};
  for (const std::shared_ptr<Player>& seat : _players) {
    if (seat->Type() == PlayerType::Bot || seat->Type() == PlayerType::Native) pumped.push_back(seat);
  }
  for (const std::shared_ptr<Player>& seat : pumped) {
    seat->update();
    // A handler may have ended the match and this engine with it.
    if (alive.expired()) return;
  }
}

std::shared_ptr<Player> GameplayManager::getPlayerForCorner(Corner aCorner) const {
  for (const std::shared_ptr<Player>& seat : _players) {
    if (seat->Corner() == aCorner) return seat;
  }
  return nullptr;
}

std::shared_ptr<Player> GameplayManager::getPlayerForUserId(const std::string& aUserId) const {
  for (const std::shared_ptr<Player>& seat : _players) {
    if (seat->UserId() == aUserId) return seat;
  }
  return nullptr;
}

std::shared_ptr<Player> GameplayManager::getPlayerForActorId(std::int32_t aActorId) const {
  for (const std::shared_ptr<Player>& seat : _players) {
    if (seat->Id() == aActorId) return seat;
  }
  return nullptr;
}

bool GameplayManager::isMoveAvailable(const Player& aPlayer) const {
  // A cancelled turn closes moves only for the seat on the turn's corner; the other seats are
  // still judged by the rules.
  bool turnOpen = !(_turn.turnCancelled && aPlayer.Corner() == _turn.turnCorner);
  return turnOpen && !_rules._checkVictoryFor(aPlayer) && _rules.isMoveAvailable(aPlayer);
}

// No room, no such key and a value that As does not yield as T all come back as nothing, so
// callers need just one fallback.
template <class T>
std::optional<T> GameplayManager::_roomProperty(std::string_view key) const {
  const platform::realtime::RoomView* room = CurrentRoom();
  if (room == nullptr) return std::nullopt;
  auto found = room->CustomProperties().find(std::string(key));
  if (found == room->CustomProperties().end()) return std::nullopt;
  const T* value = found->second.As<T>();
  return value != nullptr ? std::optional<T>(*value) : std::nullopt;
}

std::int32_t GameplayManager::BetAmount() const {
  std::optional<std::int32_t> bet = _roomProperty<std::int32_t>(Keys::PropGameBetAmount);
  // A bet of zero or less in the room counts as missing: 0 there with a _betAmount of 500 gives
  // 500.
  return bet && *bet > 0 ? *bet : _betAmount;
}

std::int16_t GameplayManager::PinCode() const {
  // Unlike the bet, any value in the room wins here, 0 included.
  return _roomProperty<std::int16_t>(Keys::PropGamePinCode).value_or(_pinCode);
}

Corner GameplayManager::CurrentTurn() const {
  std::optional<std::uint8_t> corner = _roomProperty<std::uint8_t>(Keys::PropGameCurrentTurn);
  // The range is checked before the cast, so a byte such as 5 becomes None instead of a Corner
  // without a name.
  return corner && *corner <= 4 ? static_cast<Corner>(*corner) : Corner::None;
}

// Without a room, or before the property is set, the match counts as still running.
bool GameplayManager::GameOver() const { return _roomProperty<bool>(Keys::PropGameComplete).value_or(false); }

bool GameplayManager::AllowProfileUpdates() const {
  // The answer depends on the application's current mode, not on this engine's _private flag or
  // game type.
  MatchMode mode = ApplicationLink::CurrentGameType();
  return mode == MatchMode::Online || mode == MatchMode::Private;
}

}  // namespace Kestrune::Ludo::Gameplay
