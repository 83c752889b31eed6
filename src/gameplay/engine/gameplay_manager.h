#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "gameplay/engine/master_rulings.h"
#include "gameplay/engine/match_events.h"
#include "gameplay/engine/match_lifecycle.h"
#include "gameplay/engine/match_sender.h"
#include "gameplay/engine/turn_actions.h"
#include "gameplay/engine/turn_state.h"
#include "gameplay/photon/photon_player.h"
#include "gameplay/rules/game_state.h"
#include "gameplay/rules/match_view.h"
#include "gameplay/rules/move_rules.h"
#include "gameplay/rules/types.h"
#include "gameplay/seats/player_local.h"
#include "toolbox/util/helpers.h"

namespace Kestrune::Ludo::Gameplay {

// The rules engine of one match, played over a realtime room that holds the whole match state. Every
// device applies every event the same way; the device of the room's master client also rules on what
// the events imply. The topics live in classes of their own, which this entry point owns.
class GameplayManager {
 public:
  using StatusCode = ToolBox::Photon::Player::StatusCode;

  // Throws std::invalid_argument for a missing board, an unknown variation, a seat count other than
  // 2 or 4, or a bet that is not positive.
  GameplayManager(IGameState* aGameState, GameType aType, std::uint8_t aMaxPlayers, std::int32_t aBetAmount,
                  bool aPrivate, const std::string& aRegion);
  ~GameplayManager();
  GameplayManager(const GameplayManager&) = delete;
  GameplayManager& operator=(const GameplayManager&) = delete;

  static bool initializeGlobal();

  // Life of the match.
  void initialize(const std::string& aGameId) { _lifecycle.initialize(aGameId); }
  void rejoin(const std::string& aGameId) { _lifecycle.rejoin(aGameId); }
  void shutdown() { _lifecycle.shutdown(); }
  void addBot() { _lifecycle.addBot(); }
  void addNativePlayer(const std::string* aNickname, const std::string* aAvatar) {
    _lifecycle.addNativePlayer(aNickname, aAvatar);
  }
  std::shared_ptr<Player> getPlayerForCorner(Corner aCorner) const;
  std::shared_ptr<Player> getPlayerForUserId(const std::string& aUserId) const;
  std::shared_ptr<Player> getPlayerForActorId(std::int32_t aActorId) const;

  // The turn's actions, for the seat whose turn it is.
  bool actionRoll() { return _actions.actionRoll(); }
  int actionMoveToken(int aTokenNum, int aRollIndex) { return _actions.actionMoveToken(aTokenNum, aRollIndex); }
  bool actionUndoRoll() { return _actions.actionUndoRoll(); }
  bool actionGrantPowerup(std::int16_t aPowerupId) { return _actions.actionGrantPowerup(aPowerupId); }
  void actionTurnComplete() { _actions.actionTurnComplete(); }
  void actionChat(const std::string& aMsg) { _actions.actionChat(aMsg); }
  bool actionTryKill(Player& aAttacker, int aAttackToken, Player& aVictim, int aVictimToken) {
    return _rulings.actionTryKill(aAttacker, aAttackToken, aVictim, aVictimToken);
  }
  void _forceTurnComplete() { _actions._forceTurnComplete(); }
  void _onBotDone(Player& aPlayer) { _actions._onBotDone(aPlayer); }

  // The move rules.
  int getMove(const Player& aPlayer, int aTokenNum, int aRollIndex) const {
    return _rules.getMove(aPlayer, aTokenNum, aRollIndex);
  }
  // A seat that has won, or whose turn waits on the master, has no move to make.
  bool isMoveAvailable(const Player& aPlayer) const;
  bool isEntryToHomeAllowed(const Player& aPlayer) const { return _rules.isEntryToHomeAllowed(aPlayer); }
  static bool isTokenAtBase(const Player& aPlayer, int aToken) { return MoveRules::isTokenAtBase(aPlayer, aToken); }
  static bool isTokenOnPath(const Player& aPlayer, int aToken) { return MoveRules::isTokenOnPath(aPlayer, aToken); }
  static bool isTokenOnHomePath(const Player& aPlayer, int aToken) {
    return MoveRules::isTokenOnHomePath(aPlayer, aToken);
  }
  static bool isTokenAtHome(const Player& aPlayer, int aToken) { return MoveRules::isTokenAtHome(aPlayer, aToken); }
  static bool isTokenOnStaticSafe(const Player& aPlayer, int aToken) {
    return MoveRules::isTokenOnStaticSafe(aPlayer, aToken);
  }
  static JointToken getJointTokenFor(const Player& aPlayer, int aTokenNum) {
    return MoveRules::getJointTokenFor(aPlayer, aTokenNum);
  }
  static int getJointTokenIndexFor(const Player& aPlayer, int aTokenNum) {
    return MoveRules::getJointTokenIndexFor(aPlayer, aTokenNum);
  }
  bool _checkVictoryFor(const Player& aPlayer) const { return _rules._checkVictoryFor(aPlayer); }
  int _getRewardAmountFor(int aRank) const { return _rules._getRewardAmountFor(aRank, BetAmount()); }

  // What the match controller and the seats read.
  GameType Type() const { return _type; }
  std::uint8_t MaxPlayers() const { return _maxPlayers; }
  const std::string& Region() const { return _region; }
  std::int32_t BetAmount() const;
  std::int16_t PinCode() const;
  bool IsPrivate() const { return _private; }
  IGameState& GameState() const { return *_gameState; }
  const std::shared_ptr<PlayerLocal>& LocalPlayer() const { return _playerLocal; }
  const std::vector<std::shared_ptr<Player>>& Players() const { return _players; }
  const platform::realtime::RoomView* CurrentRoom() const { return _playerLocal->CurrentRoom(); }
  bool IsConnected() const { return _playerLocal->Peer().IsConnectedAndReady(); }
  Corner CurrentTurn() const;
  std::shared_ptr<Player> CurrentTurnPlayer() const { return getPlayerForCorner(CurrentTurn()); }
  bool GameOver() const;
  bool AllowProfileUpdates() const;
  ToolBox::Common::Utilities::Random& RNG() { return _rng; }
  const MoveRules& Rules() const { return _rules; }
  MatchView View() const { return MatchView{_rules, _players}; }
  const TurnState& Turn() const { return _turn; }
  bool IsShuttingDown() const { return _lifecycle.IsShuttingDown(); }
  // Expires with the engine. A seat can outlive it (whoever shows the seat holds it), and work the
  // seat scheduled must then not reach into the engine.
  std::weak_ptr<bool> Lifetime() const { return _alive; }

  // Calls from the seats.
  void _onPlayerReady(Player& aPlayer, bool aReady) { _lifecycle._onPlayerReady(aPlayer, aReady); }
  void _onFindGame(Player& aPlayer, bool aFound) { _lifecycle._onFindGame(aPlayer, aFound); }
  void _onGameJoined(Player& aPlayer, bool aReady) { _lifecycle._onGameJoined(aPlayer, aReady); }
  void _onGameLeft(Player& aPlayer) { _lifecycle._onGameLeft(aPlayer); }
  // A seat dropped: it keeps its place for its rejoin, but the match does not wait on its turn.
  void _onSeatDropped(Player& aPlayer) { _rulings.afterDrop(aPlayer); }
  void _onGameAborted(Player& aPlayer, StatusCode aCode) { _lifecycle._onGameAborted(aPlayer, aCode); }
  void _onGameEvent(Player& aPlayer, const platform::realtime::RoomEvent& aEvent) {
    _events._onGameEvent(aPlayer, aEvent);
  }
  void _addPlayer(PlayerType aPlayerType, std::int32_t aId, const std::string* aReqNickname,
                  const std::string* aReqAvatar) {
    _lifecycle._addPlayer(aPlayerType, aId, aReqNickname, aReqAvatar);
  }
  void _addRemoteSeatFor(std::int32_t aActorId) { _lifecycle._addRemoteSeatFor(aActorId); }

  engine::Event<bool> OnInitialized;
  engine::Event<Player&, bool> OnPlayerJoined;
  engine::Event<Player&> OnPlayerLeft;
  engine::Event<Player&, StatusCode> OnGameAborted;
  engine::Event<> OnReady;
  engine::Event<> OnShutdown;
  engine::Event<Player&> OnTurnBegin;
  engine::Event<Player&, int> OnDiceRolled;
  engine::Event<Player&, int> OnRollUndone;
  engine::Event<Player&, int> OnPowerupGranted;
  engine::Event<Player&, int> OnMoveToken;
  engine::Event<Player&, int, int> OnTokenJoined;
  engine::Event<Player&, int, int> OnTokenBroken;
  engine::Event<Player&, int, Player&, int> OnKillToken;
  engine::Event<Player&, int, int> OnXPGranted;
  engine::Event<Player&, int> OnTokenHome;
  engine::Event<Player&> OnTurnEnd;
  engine::Event<Player&, const std::string&> OnChatMessage;
  engine::Event<Player&> OnBotDone;
  engine::Event<Player&, int, int> OnPlayerRanked;
  engine::Event<> OnEndGame;

 private:
  static std::uint32_t _diceSeed();
  friend class MatchLifecycle;
  friend class TurnActions;
  friend class MatchEvents;
  friend class MasterRulings;
  friend class MatchSender;

  void _updateHandler();
  void _stopService();
  template <class T>
  std::optional<T> _roomProperty(std::string_view key) const;

  IGameState* _gameState;
  std::string _region;
  GameType _type;
  std::uint8_t _maxPlayers;
  std::int32_t _betAmount;
  bool _private;
  std::int16_t _pinCode = 0;
  ToolBox::Common::Utilities::Random _rng;
  MoveRules _rules;
  std::shared_ptr<PlayerLocal> _playerLocal;
  std::vector<std::shared_ptr<Player>> _players;
  std::vector<std::int32_t> _rollsAvailable;
  TurnState _turn;
  MatchSender _sender{*this};
  MasterRulings _rulings{*this};
  MatchEvents _events{*this};
  TurnActions _actions{*this};
  MatchLifecycle _lifecycle{*this};
  std::int64_t _updateTimer = -1;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Kestrune::Ludo::Gameplay
