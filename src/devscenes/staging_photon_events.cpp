/*
 * Connects the match engine's events to the log, the labels and the auto-play. For the local seat,
 * a turn start, a roll and a token move each schedule the next decision, so the seat's turn
 * advances from event to event. Moves of all seats are also noted in _movedTokens for the kill
 * check in Update. An abort of the local seat or a shutdown lets the engine go through
 * _forgetMatch.
 */
#include "devscenes/staging_photon.h"
#include "devscenes/status_code_name.h"
#include "services/account/account_manager.h"
#include "toolbox/logging/log.h"
#include "toolkit/text/composite_format.h"

namespace Kestrune::Tumbleyard::Staging {

namespace {
using ToolBox::Accounts::AccountManager;
using ToolBox::Common::Utilities::Logger::Log;
}  // namespace

// Every event the harness observes is written to the log; those of the device user's seat drive its
// auto-play.
void StagingPhoton::_subscribe() {
  lg::GameplayManager& match = *_gameplay;
  // Gives 0 when no match is held, so the log lines need no check of their own.
  auto localId = [this] { return _gameplay ? _gameplay->LocalPlayer()->Id() : 0; };
  // The subscriptions are collected in one list so that _forgetMatch and OnDestroy can drop them
  // together.
  auto add = [this](engine::Subscription subscription) { _subscriptions.push_back(std::move(subscription)); };

  add(match.OnInitialized.Subscribe([this](bool ready) {
    Log::Info("STAGING: Initialized => {0}\n{1}", ready, _gameplay->LocalPlayer()->ToString());
    // The label changes even when ready is false, because _gameplay is still set and the next
    // press of the button will shut it down.
    _setConnectLabel("Disconnect");
    const auto* room = _gameplay->CurrentRoom();
    // Without a room there is no name to show: the label says why instead.
    _setStatus(ready && room != nullptr ? room->Name() : std::string("No room!"));
    _updateLabels();
  }));
  add(match.OnPlayerJoined.Subscribe([this](lg::Player& seat, bool ready) {
    Log::Info("STAGING: Joined => {0}\n{1}", ready, seat.ToString());
    _updateLabels();
  }));
  add(match.OnPlayerLeft.Subscribe([this, localId](lg::Player& seat) {
    Log::Info("STAGING: LEFT =>\n{0}", seat.ToString());
    Log::Debug("STAGING: LEFT: playerId={0} localPlayerId={1}", seat.Id(), localId());
    _updateLabels();
  }));
  add(match.OnGameAborted.Subscribe([this](lg::Player& seat, lg::GameplayManager::StatusCode code) {
    Log::Error("STAGING: Aborted => code={0}\n{1}", StatusCodeName(code), seat.ToString());
    _updateLabels();
    // An abort of another seat is only logged and drawn. The test has to come before _forgetMatch,
    // since _isLocalSeat compares against the engine that call gives up.
    if (!_isLocalSeat(seat)) return;
    _setConnectLabel("Connect");
    _forgetMatch();
    _setStatus(AccountManager::LocalPlayer().Nickname());
  }));
  add(match.OnReady.Subscribe([this] {
    Log::Info("STAGING: Ready to play!");
    _updateLabels();
  }));
  add(match.OnShutdown.Subscribe([this] {
    Log::Info("STAGING: Game shutdown!");
    // Clears _gameplay, so the next press of the connect button opens a new match instead of
    // shutting this one down.
    _forgetMatch();
    _setStatus(AccountManager::LocalPlayer().Nickname());
    _setConnectLabel("Connect");
  }));
  add(match.OnTurnBegin.Subscribe([this, localId](lg::Player& seat) {
    Log::Info("STAGING: TURN: BEGIN: {0}: {1}\n{2}", seat.Corner(), seat.Nickname(), seat.ToString());
    Log::Debug("STAGING: TURN: BEGIN: playerId={0} localPlayerId={1}", seat.Id(), localId());
    _updateLabels();
    // Other seats get no decision from here; a computer seat's turn is passed on in the OnBotDone
    // handler.
    if (_isLocalSeat(seat)) _schedule([this] { _rollOrEnd(); });
  }));
  add(match.OnTurnEnd.Subscribe([this, localId](lg::Player& seat) {
    Log::Info("STAGING: TURN: END: {0}: {1}\n{2}", seat.Corner(), seat.Nickname(), seat.ToString());
    Log::Debug("STAGING: TURN: END: playerId={0} localPlayerId={1}", seat.Id(), localId());
    _updateLabels();
  }));
  add(match.OnDiceRolled.Subscribe([this, localId](lg::Player& seat, int rollIndex) {
    const std::vector<std::int32_t> rolls = seat.DiceRolls();
    // An index outside the list logs 0 instead of reading past the end: with rolls 6 and 3, index
    // 1 gives 3 and index 2 gives 0.
    const std::int32_t value = rollIndex >= 0 && static_cast<std::size_t>(rollIndex) < rolls.size()
                                   ? rolls[static_cast<std::size_t>(rollIndex)]
                                   : 0;
    Log::Info("STAGING: DICEROLL: {0}: rollIndex={1} rollValue={2}\n{3}", seat.Nickname(), rollIndex, value,
              seat.ToString());
    Log::Debug("STAGING: DICEROLL: playerId={0} localPlayerId={1}", seat.Id(), localId());
    _updateLabels();
    if (_isLocalSeat(seat)) _schedule([this] { _afterRoll(); });
  }));
  add(match.OnMoveToken.Subscribe([this](lg::Player& seat, int token) {
    Log::Info("STAGING: ACTION: MOVE: {0}: token={1}\n{2}", seat.Nickname(), token, seat.ToString());
    _updateLabels();
    const std::vector<std::int32_t> tokens = seat.Tokens();
    // A negative token turns into a huge unsigned index, fails the comparison and gives -1, as
    // does one past the end.
    const std::int32_t cell =
        static_cast<std::size_t>(token) < tokens.size() ? tokens[static_cast<std::size_t>(token)] : -1;
    // Seat "P1" moving token 2 to position 17 sends "P1: Token 2 to cell 17".
    _gameplay->actionChat(toolkit::Format("{0}: Token {1} to cell {2}", seat.Nickname(), token, cell));
    // Only noted here; _askForKills takes the list on the next Update, after this event has
    // returned. Seat and token are stored as corner and number, so the seat is looked up again
    // then.
    _movedTokens.emplace_back(seat.Corner(), token);
    if (_isLocalSeat(seat)) _schedule([this] { _afterMove(); });
  }));
  add(match.OnKillToken.Subscribe([](lg::Player& attacker, int attackerToken, lg::Player& victim, int victimToken) {
    Log::Info("STAGING: ACTION: KILL: {0}:{1} killed {2}:{3}", attacker.Nickname(), attackerToken, victim.Nickname(),
              victimToken);
  }));
  add(match.OnXPGranted.Subscribe([](lg::Player& seat, int token, int xp) {
    Log::Info("STAGING: PLAYER: XP-GRANTED: {0}: token={1} xp={2}\n{3}", seat.Nickname(), token, xp, seat.ToString());
  }));
  add(match.OnTokenHome.Subscribe([this](lg::Player& seat, int token) {
    Log::Info("STAGING: TOKEN: HOME: {0}: token={1}", seat.Nickname(), token);
    _updateLabels();
  }));
  add(match.OnChatMessage.Subscribe([this](lg::Player& seat, const std::string& message) {
    Log::Debug("STAGING: PLAYER: CHAT: {0}: {1}", seat.Nickname(), message);
    _setStatus(message);
  }));
  add(match.OnBotDone.Subscribe([this](lg::Player& seat) {
    Log::Debug("STAGING: BOT: DONE: {0}: Bot moves are complete!\n{1}", seat.Nickname(), seat.ToString());
    // The engine reports that the computer seat has finished its moves, and the scene answers by
    // completing the turn.
    _gameplay->actionTurnComplete();
  }));
  add(match.OnPlayerRanked.Subscribe([](lg::Player& seat, int rank, int reward) {
    Log::Info("STAGING: RANKED: {0}: rank={1} reward={2}", seat.Nickname(), rank, reward);
  }));
  add(match.OnEndGame.Subscribe([this] {
    Log::Info("STAGING: Game needs to end!");
    // A decision still waiting must not roll or move in a finished game. The shutdown handler then
    // releases the engine.
    _cancelDecision();
    _gameplay->shutdown();
  }));
}

}  // namespace Kestrune::Tumbleyard::Staging
