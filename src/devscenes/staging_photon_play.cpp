/*
 * Makes the local seat's decisions, asks for kills and answers the engine's questions about the
 * board. A decision waits on a one-shot timer whose ID is in _userDelayTimer, where -1 means none
 * is pending. When it fires, it calls an engine action, and the events that follow schedule the
 * next decision. _createBot stands apart from this loop and sends a single backend request.
 */
#include <utility>

#include <nlohmann/json.hpp>

#include "devscenes/staging_photon.h"
#include "gameplay/engine/generic_helpers.h"
#include "platform/backend/backend_client.h"
#include "toolbox/logging/log.h"
#include "toolbox/timers/timer_manager.h"
#include "toolbox/util/helpers.h"

namespace Kestrune::Tumbleyard::Staging {

namespace {
using ToolBox::Common::Utilities::Helpers;
using ToolBox::Common::Utilities::Logger::Log;
using ToolBox::Common::Utilities::Timer::TimerClock;
using ToolBox::Common::Utilities::Timer::TimerManager;
using ToolBox::Common::Utilities::Timer::TimerType;
}  // namespace

void StagingPhoton::_schedule(std::function<void()> aDecision) {
  _cancelDecision();
  // The range comes from the turn length: a TurnActionDuration of 30 would give a pause between 3
  // and 6.
  const float delay = Helpers::Range(Helpers::getRNG(), minUserDelayDuration, maxUserDelayDuration);
  std::weak_ptr<bool> alive = _alive;
  _userDelayTimer =
      TimerManager::addTimer(TimerType::ONESHOT, TimerClock::GAMETIME, delay, {},
                             [this, alive, decision = std::move(aDecision)](std::int64_t, const std::any&) {
                               // alive expires with the scene, so it is tested before any member
                               // is touched through this.
                               if (alive.expired()) return;
                               // Reset before the decision runs, because the decision can lead to
                               // a new _schedule call; clearing the ID afterwards would lose that
                               // new timer.
                               _userDelayTimer = -1;
                               if (_gameplay) decision();
                             });
}

void StagingPhoton::_cancelDecision() {
  if (_userDelayTimer == -1) return;
  TimerManager::removeTimer(_userDelayTimer);
  _userDelayTimer = -1;
}

void StagingPhoton::_rollOrEnd() {
  // A refused roll ends the turn, so the seat does not stall waiting for a roll event.
  if (!_gameplay->actionRoll()) _gameplay->actionTurnComplete();
}

void StagingPhoton::_afterRoll() {
  const lg::Player& seat = *_gameplay->LocalPlayer();
  // Rolling comes before moving: while the seat may roll again, its earlier rolls stay unplayed.
  // Once it may not, the best move is made, or the turn ends if no move is available.
  if (seat.CanRoll()) {
    _rollOrEnd();
  } else if (_gameplay->isMoveAvailable(seat)) {
    lg::GenericHelpers::performBestMove(*_gameplay, seat);
  } else {
    _gameplay->actionTurnComplete();
  }
}

void StagingPhoton::_afterMove() {
  const lg::Player& seat = *_gameplay->LocalPlayer();
  // Plays one more move per call while rolls are left. With two playable rolls, _afterRoll plays
  // the first and this method the second, and the call after that ends the turn.
  if (seat.HasRolls() && _gameplay->isMoveAvailable(seat)) {
    lg::GenericHelpers::performBestMove(*_gameplay, seat);
  } else {
    _gameplay->actionTurnComplete();
  }
}

void StagingPhoton::_askForKills() {
  // Taking the whole list first leaves _movedTokens empty, so a move noted while kills are being
  // asked waits for the next frame and cannot disturb this loop. Without a match the notes are
  // dropped.
  std::vector<std::pair<lg::Corner, int>> moved = std::exchange(_movedTokens, {});
  if (!_gameplay) return;
  for (const auto& [corner, token] : moved) {
    std::shared_ptr<lg::Player> mover = _gameplay->getPlayerForCorner(corner);
    if (!mover) continue;
    const lg::JointToken joint = lg::GameplayManager::getJointTokenFor(*mover, token);
    // A joint attacks through its first token: if tokens 1 and 3 form one with First 1, a move of
    // token 3 is asked as an attack by token 1.
    const int attacker = joint.isValid() ? joint.First : token;
    // This local list shares ownership of the seats, so they stay alive while the kill actions
    // run.
    const std::vector<std::shared_ptr<lg::Player>> seats = _gameplay->Players();
    for (const std::shared_ptr<lg::Player>& other : seats) {
      if (other == mover) continue;
      for (int victim = 0; victim < lg::Constants::TokenTotal; ++victim) {
        if (_board.isOnSameCell(*mover, attacker, *other, victim)) {
          _gameplay->actionTryKill(*mover, attacker, *other, victim);
        }
      }
    }
  }
}

// The engine rules kills and joints through the first question, so it is answered from the positions;
// without it no kill could happen, and in Master no token could then enter home.
bool StagingPhoton::isOnSameCell(const lg::Player& aPlayerOne, int aTokenOne, const lg::Player& aPlayerTwo,
                                 int aTokenTwo) {
  Log::Debug("STAGING: GAMESTATE: isOnSameCell: {0}:{1} and {2}:{3}", aPlayerOne.Nickname(), aTokenOne,
             aPlayerTwo.Nickname(), aTokenTwo);
  return _board.isOnSameCell(aPlayerOne, aTokenOne, aPlayerTwo, aTokenTwo);
}

bool StagingPhoton::isBlockedByJointToken(const lg::Player& aPlayer, int aToken, int aNewPosition) {
  const std::vector<std::int32_t> tokens = aPlayer.Tokens();
  const std::int32_t from =
      static_cast<std::size_t>(aToken) < tokens.size() ? tokens[static_cast<std::size_t>(aToken)] : -1;
  Log::Debug("STAGING: GAMESTATE: isBlockedByJointToken: {0}:{1} moving from {2} to {3}", aPlayer.Nickname(), aToken,
             from, aNewPosition);
  return false;
}

bool StagingPhoton::canKillToken(const lg::Player& aPlayerAttaker, int aTokenAttaker, const lg::Player& aPlayerTarget,
                                 int aTokenTarget, int aNewPosition) {
  return _board.canKillToken(aPlayerAttaker, aTokenAttaker, aPlayerTarget, aTokenTarget, aNewPosition);
}

void StagingPhoton::_createBot(const std::string& aUid, const std::function<void(bool)>& /*aCallback*/) {
  const platform::backend::BackendClientOptions backend;
  engine::HttpRequest request;
  request.method = "POST";
  request.url = backend.baseUrl + std::string(wire::backend::endpoints::kLoginWithCustomId);
  request.headers.push_back({"Content-Type", "application/json"});
  // CreateAccount is false, so the request asks for a login to an existing account and not for a
  // new one.
  const CreateReq body{backend.titleId, aUid, false};
  request.body =
      nlohmann::json{{"TitleId", body.TitleId}, {"CustomId", body.CustomId}, {"CreateAccount", body.CreateAccount}}
          .dump();
  const std::shared_ptr<engine::HttpTransport> transport = GetRuntime().GetWorld().http;
  if (!transport) {
    Log::Error("CREATEBOT: {0}: FAILED =>\n{1}", aUid, "No network");
    return;
  }
  // aUid is copied into the callback because the reply can arrive after the caller's string is
  // gone. A finished request is logged with its status and body whatever the status is.
  transport->Send(std::move(request), [aUid](const engine::HttpReply& reply) {
    if (reply.outcome != engine::HttpOutcome::Finished) {
      Log::Error("CREATEBOT: {0}: FAILED =>\n{1}", aUid, reply.error);
      return;
    }
    Log::Info("CREATEBOT: {0}: RESPONSE => {1}\n{2}", aUid, reply.status, reply.body);
  });
}

}  // namespace Kestrune::Tumbleyard::Staging
