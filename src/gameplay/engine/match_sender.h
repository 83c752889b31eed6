#pragma once

#include <cstdint>
#include <string>

#include "gameplay/protocol/event_code.h"
#include "gameplay/rules/joint_token.h"
#include "gameplay/rules/types.h"
#include "wire/realtime/value.h"

namespace Kestrune::Ludo::Gameplay {

class GameplayManager;
class Player;

// The senders of the match's events. Each makes the property writes that its event implies, then sends
// it through the device user's seat, so that every device sees the writes before the event.
class MatchSender {
 public:
  explicit MatchSender(GameplayManager& aManager) : _manager(aManager) {}

  void _sendTurnBeginEvent(Corner aTurnCorner);
  void _sendTurnEndEvent(Player& aPlayer);
  void _sendDiceRollEvent(Player& aPlayer, int aRoll);
  void _sendMoveTokenEvent(Player& aPlayer, int aTokenNum);
  void _sendKillEvent(Player& aAttacker, int aAttackToken, Player& aVictim, int aVictimToken);
  void _sendTokenHomeEvent(Player& aPlayer, int aTokenNum, bool aFinished);
  void _sendTokenJoinedEvent(Player& aPlayer, const JointToken& aJoint);
  void _sendTokenBrokenEvent(Player& aPlayer, const JointToken& aJoint);
  void _sendRankingEvent(Player& aPlayer, int aRank, int aReward, int aExperience);
  void _sendXPGrantedEvent(Player& aPlayer, int aToken, int aExperience);
  void _sendEndGameEvent();
  void _sendUndoRollEvent(Player& aPlayer, int aIndex);
  void _sendGrantPowerupEvent(Player& aPlayer, std::int16_t aPowerupId);
  void _sendChatEvent(const std::string& aMsg);
  void _sendSelfBotDoneEvent(Player& aPlayer);
  void _sendPlayerInGameEvent(Player& aPlayer);
  void _sendGameReadyEvent();

 private:
  void _global(GameplayEventCode aCode, wire::realtime::EventData aData = {});
  static wire::realtime::Value _corner(const Player& aPlayer);

  GameplayManager& _manager;
};

}  // namespace Kestrune::Ludo::Gameplay
