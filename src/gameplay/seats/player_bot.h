/*
 * Declares the bot seat, which listens to the manager's events for its whole life and keeps a
 * single delayed step pending. Its account number comes from a counter shared by the bots of the
 * device.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "gameplay/seats/hosted_seat.h"

namespace Kestrune::Ludo::Gameplay {

// A computer seat: it plays its own turns on this device, each step after a short think.
class PlayerBot : public HostedSeat {
 public:
  // The bounds between which each step's delay is drawn at random, so the bot does not answer at a
  // fixed pace.
  static constexpr float minUserDelayDuration = 0.5F;
  static constexpr float maxUserDelayDuration = 1.0F;

  explicit PlayerBot(GameplayManager& aManager);
  ~PlayerBot() override;

  // Starts at 1 and is not advanced by the seat itself.
  static std::int32_t BotCounter() { return SeatCounters::OfDevice().bots; }
  static void SetBotCounter(std::int32_t value) { SeatCounters::OfDevice().bots = value; }

  void disconnect() override;

  static float _getUserDelay();
  void _stopAllTimers();

 protected:
  std::string _customId() const override;
  void _connectClient(const std::string& aToken) override;

 private:
  bool _hasTurn() const;
  void _schedule(std::function<void()> aStep);
  void _rollOrReportDone();
  void _onTurnBegin(Player& aPlayer);
  void _onDiceRolled(Player& aPlayer, int aRollIndex);
  void _onRollUndone(Player& aPlayer, int aRollIndex);
  void _onMoveToken(Player& aPlayer, int aToken);
  void _onTurnEnd(Player& aPlayer);

  // The pending step's timer, or -1 when there is none.
  std::int64_t _userDelayTimer = -1;
  std::vector<engine::Subscription> _engineEvents;
};

}  // namespace Kestrune::Ludo::Gameplay
