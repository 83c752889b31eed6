#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gameplay/photon/photon_player.h"
#include "gameplay/rules/types.h"

namespace Kestrune::Ludo::Gameplay {

class GameplayManager;
class Player;

// The life of a match on this device: connecting its user's seat, finding or creating the room, the
// seats that join and leave, seating everybody once the room is full, the Ready sequence, rejoining
// and shutting down.
class MatchLifecycle {
 public:
  explicit MatchLifecycle(GameplayManager& aManager) : _manager(aManager) {}
  ~MatchLifecycle();

  void initialize(const std::string& aGameId);
  void rejoin(const std::string& aGameId);
  void shutdown();
  void addBot();
  void addNativePlayer(const std::string* aNickname, const std::string* aAvatar);
  bool IsShuttingDown() const { return _shuttingDown; }

  void _addPlayer(PlayerType aPlayerType, std::int32_t aId, const std::string* aReqNickname,
                  const std::string* aReqAvatar);
  void _onPlayerReady(Player& aPlayer, bool aReady);
  void _onFindGame(Player& aPlayer, bool aFound);
  void _onGameJoined(Player& aPlayer, bool aReady);
  void _onGameLeft(Player& aPlayer);
  void _onGameAborted(Player& aPlayer, ToolBox::Photon::Player::StatusCode aCode);
  // A remote view for an actor of the room that no seat of this device stands for.
  void _addRemoteSeatFor(std::int32_t aActorId);
  void _addExistingPlayers();

 private:
  bool _isLocalSeat(const Player& aPlayer) const;
  std::shared_ptr<Player> _remove(const Player& aPlayer);
  bool _hostedSeatsEntered() const;
  void _seatIfFull();
  static bool _isHosted(const Player& aPlayer);
  // A computer or same-device seat whose client broke with the device's: it waits to come back.
  bool _keepAway(const std::shared_ptr<Player>& aSeat);
  void _bringBackHostedSeats();
  void _forgetSeatsGoneWhileAway();
  void _onComebackRefused(Player& aPlayer);
  void _resumeOnceBack();
  void _unseatBeforePlay();
  void _getReadyToPlay();
  void _assignSeats();
  void _sendReady();

  GameplayManager& _manager;
  std::string _requestedGameId;
  bool _rejoining = false;
  bool _seated = false;
  bool _shuttingDown = false;
  std::int64_t _readyTimer = -1;
  std::vector<std::shared_ptr<Player>> _awaySeats;
  std::set<const Player*> _comingBack;  // seats brought back that are not in the room yet
  bool _resumeOwed = false;             // the user's seat is back in play and the turns wait
};

}  // namespace Kestrune::Ludo::Gameplay
