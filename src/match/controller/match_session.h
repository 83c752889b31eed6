#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "gameplay/engine/gameplay_manager.h"

namespace Kestrune::Tumbleyard {

namespace lg = Kestrune::Ludo::Gameplay;

class GameController;

// The course of one match on this device: the engine made and subscribed, the entry into the table
// and the seats that fill it, the start of play, rejoining after a broken connection, and the way
// back to the lobby.
class MatchSession {
 public:
  explicit MatchSession(GameController& controller) : _controller(controller) {}

  void ConnectToGame(lg::GameType aGameType, const std::string& aTableID, std::int32_t aBetAmount,
                     std::uint8_t aPlayers, bool aTeamPlay, bool aPrivate, const std::string& aRegion);
  void ExitAndShowLobby();
  void ExitToLobby();

  void _onInitialized(bool aReady);
  void _onGameAborted(lg::Player& aPlayer, lg::GameplayManager::StatusCode aCode);
  void _onReady();
  // What the start of play tells analytics: the table, its stake, and a new account's language.
  void _reportStart(std::int32_t bet);
  void _onEndGame();
  void _onShutdown();

  bool GameStarted() const { return _bGameStarted; }
  bool Reconnecting() const { return _reconnecting; }
  int RetryAttempt() const { return _ConnectionErrRetryAttempt; }
  const std::string& TableIDToReconnect() const { return _TableIDToReconnect; }
  bool BotFillRunning() const { return _botFillTimerID != -1; }
  // Ends what the session keeps running (timers and subscriptions) before its engine goes.
  void Release();

 private:
  void _subscribe(lg::GameplayManager& gameplay);
  void _fillSeats(lg::GameplayManager& gameplay);
  void _startBotFill();
  void _onBotFillTick();
  // A player who leaves a table that has not started leaves a place to fill again.
  void _refillAfterLeave();
  void _stopBotFill();
  void _jumpToRoomState();
  void ReconnectOnConnectionError();
  // The overlay's word for a rejoin, in the player's language.
  static std::string ReconnectingText();
  void _removeRejoinTimers();
  // The rejoin sequence is over, with the table or without it.
  void _endRejoins();

  GameController& _controller;
  std::vector<engine::Subscription> _subscriptions;
  std::string _TableIDToReconnect;
  bool _bGameStarted = false;
  bool _entered = false;
  bool _leaving = false;
  int _ConnectionErrRetryAttempt = 0;
  bool _reconnecting = false;
  std::vector<std::int64_t> _rejoningTimers;
  std::int64_t _botFillTimerID = -1;
};

}  // namespace Kestrune::Tumbleyard
