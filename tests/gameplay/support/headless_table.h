#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "gameplay/board/position_board.h"
#include "gameplay/engine/gameplay_manager.h"
#include "gameplay/support/test_application.h"
#include "support/stand_in/online_device.h"

namespace gameplay_testing {

struct TableOptions {
  lg::GameType type = lg::GameType::Classic;
  std::uint8_t seats = 2;
  std::int32_t bet = 100;
  bool isPrivate = false;
  lg::MatchMode mode = lg::MatchMode::Online;
  int botsAtOnce = 0;                // computer seats added as soon as the user's seat is in
  std::vector<std::string> natives;  // same-device seats, by name
  double fillWithBotsAfter = 0;      // Online: a computer seat each time this long passes unfilled
  int undoEvery = 0;                 // the user undoes every n-th roll that allows it
  int powerUpEvery = 0;              // and buys a power-up for every n-th roll
};

// What a seat is at the end, as one device sees it.
struct SeatView {
  std::vector<std::int32_t> tokens;
  std::int32_t kills = 0;
  bool finished = false;
  std::string userId;
  bool operator==(const SeatView&) const = default;
};

// The match controller in its least form, for a device without a screen: it creates the engine over a
// board computed from positions, fills seats as the lobby modes do, plays the seats of the device's
// people when they may act (as when their turn time runs out), ends computer turns on BotDone, checks
// kills once a move has "animated", and records what every device must agree on.
class HeadlessTable {
 public:
  HeadlessTable(testing_support::OnlineDevice& device, TableOptions options);
  ~HeadlessTable();

  // Signs the device's player in and starts the match once it is; joins the named room when given.
  void Start(std::string roomName = {});
  // One step of the controller, after the device's frame.
  void Drive();
  void Shutdown();

  lg::GameplayManager* Engine() { return _engine.get(); }
  // The device's signed-in player.
  std::string AccountId() const;
  bool Initialized() const { return _initialized; }
  // Whether OnInitialized came, and with what.
  std::optional<bool> InitializeAnswer() const { return _initializeAnswer; }
  int RefusedSeats() const { return _refusedSeats; }
  int Rejoins() const { return _rejoins; }
  bool Ended() const { return _ended; }
  bool ShutDown() const { return _shutDown; }
  const std::map<lg::Corner, std::pair<int, int>>& Ranks() const { return _ranks; }  // rank, reward
  const std::vector<std::string>& Story() const { return _story; }
  std::map<lg::Corner, SeatView> Seats() const;
  int Rolls() const { return _rolls; }

 private:
  void _subscribe();
  void _playPeopleSeats(double now);
  void _checkKills(lg::Player& mover, int token);

  testing_support::OnlineDevice& _device;
  TableOptions _options;
  TestApplication _application;
  lg::PositionBoard _board;
  std::unique_ptr<lg::GameplayManager> _engine;
  std::vector<engine::Subscription> _subscriptions;
  std::string _roomName;
  bool _signedIn = false;
  bool _started = false;
  bool _initialized = false;
  std::optional<bool> _initializeAnswer;
  int _refusedSeats = 0;
  int _rejoins = 0;
  std::string _joinedRoom;
  std::optional<double> _rejoinAt;
  bool _ended = false;
  bool _shutDown = false;
  double _nextAction = 0;
  double _nextFill = 0;
  int _rolls = 0;
  std::vector<std::pair<double, std::pair<lg::Corner, int>>> _pendingKillChecks;
  std::map<lg::Corner, std::pair<int, int>> _ranks;
  std::vector<std::string> _story;
};

// Runs the devices in lockstep frames of 50 ms, each followed by its controller, until `done` holds or
// the time runs out; false on time-out.
bool RunTables(std::vector<std::pair<testing_support::OnlineDevice*, HeadlessTable*>> tables, double seconds,
               const std::function<bool()>& done);

}  // namespace gameplay_testing
