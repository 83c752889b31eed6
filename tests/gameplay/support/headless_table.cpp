/*
 * Plays one device's side of a match without a screen. Start() signs the player in, and Drive(),
 * called once per frame, creates the engine when that succeeds and from then on does the timed
 * work: rejoining, filling seats, checking kills and acting for the device's people. Engine events
 * come back through the handlers of _subscribe(), which set the flags and deadlines Drive() reads
 * and write the story that devices compare. Entry points that touch the engine or the account
 * enter the device's runtime scope first, since several devices share one process. RunTables()
 * advances devices and tables together.
 */
#include "gameplay/support/headless_table.h"

#include <fmt/format.h>

#include "gameplay/engine/generic_helpers.h"
#include "gameplay/rules/constants.h"
#include "gameplay/support/stderr_log.h"
#include "services/account/account_manager.h"

namespace gameplay_testing {

namespace Accounts = Kestrune::ToolBox::Accounts;

namespace {
// At 0.05 seconds a frame this is about six frames.
constexpr double kThink = 0.3;  // how long a person or an animation takes, in seconds
constexpr double kFrameSeconds = 0.05;
}  // namespace

HeadlessTable::HeadlessTable(testing_support::OnlineDevice& device, TableOptions options)
    : _device(device), _options(std::move(options)), _application(_options.mode), _board(_options.type) {}

// The handlers capture this and use _engine, so they are dropped before the engine goes. The
// application link is cleared last, as it points at a member of this table.
HeadlessTable::~HeadlessTable() {
  engine::Runtime::Scope scope(_device.runtime());
  _subscriptions.clear();
  _engine.reset();
  lg::ApplicationLink::Set(nullptr);
}

// Only begins the sign-in; the engine is created by a later Drive() once the callback has set
// _signedIn. If the sign-in fails, Drive() keeps returning early and no match starts.
void HeadlessTable::Start(std::string roomName) {
  engine::Runtime::Scope scope(_device.runtime());
  _roomName = std::move(roomName);
  StderrLog::AttachIfAsked(std::to_string(_device.runtime().GetWorld().seed));
  lg::ApplicationLink::Set(&_application);
  lg::GameplayManager::initializeGlobal();
  Accounts::AccountManager::login(Accounts::AccountType::GUEST,
                                  [this](Accounts::ReturnCode code) { _signedIn = code == Accounts::ReturnCode::OK; });
}

void HeadlessTable::_subscribe() {
  lg::GameplayManager& engine = *_engine;
  auto corner = [](lg::Player& seat) { return static_cast<int>(seat.Corner()); };
  // Events before the ready signal stay out of the story, because devices enter the room at
  // different times and would record different beginnings.
  auto tell = [this](std::string line) {
    if (_engine->Turn().readySeen) _story.push_back(std::move(line));
  };
  _subscriptions.push_back(engine.OnPlayerJoined.Subscribe([this](lg::Player&, bool ok) {
    if (!ok) ++_refusedSeats;
  }));
  _subscriptions.push_back(engine.OnGameAborted.Subscribe([this](lg::Player& seat, lg::GameplayManager::StatusCode) {
    // As the match controller does: the user's seat rejoins its room after a moment.
    if (&seat != _engine->LocalPlayer().get() || _joinedRoom.empty()) return;
    _initialized = false;
    _rejoinAt = _device.clock().Seconds() + 1.0;
  }));
  _subscriptions.push_back(engine.OnInitialized.Subscribe([this](bool ok) {
    // OnInitialized also follows a rejoin. An earlier answer marks that case, so the bots and
    // same-device seats are added once and not again on each return to the room.
    bool again = _initializeAnswer.has_value();
    _initializeAnswer = ok;
    _initialized = ok;
    if (!ok) return;
    // Kept here because _roomName may be empty, while a rejoin needs the name of the room actually
    // entered.
    _joinedRoom = _engine->CurrentRoom()->Name();
    if (again) return;
    for (int bot = 0; bot < _options.botsAtOnce; ++bot) _engine->addBot();
    for (const std::string& name : _options.natives) _engine->addNativePlayer(&name, nullptr);
  }));
  _subscriptions.push_back(
      engine.OnTurnBegin.Subscribe([=](lg::Player& seat) { tell(fmt::format("TB {}", corner(seat))); }));
  _subscriptions.push_back(
      engine.OnTurnEnd.Subscribe([=](lg::Player& seat) { tell(fmt::format("TE {}", corner(seat))); }));
  // The event carries an index into the seat's rolls; the story records the value found there, so
  // that devices compare dice and not positions.
  _subscriptions.push_back(engine.OnDiceRolled.Subscribe([=](lg::Player& seat, int index) {
    tell(fmt::format("DR {} {}", corner(seat), seat.DiceRolls()[static_cast<std::size_t>(index)]));
  }));
  _subscriptions.push_back(engine.OnRollUndone.Subscribe(
      [=](lg::Player& seat, int index) { tell(fmt::format("UR {} {}", corner(seat), index)); }));
  _subscriptions.push_back(engine.OnMoveToken.Subscribe([=, this](lg::Player& seat, int token) {
    tell(fmt::format("MT {} {} {}", corner(seat), token, seat.Tokens()[static_cast<std::size_t>(token)]));
    // Stores the due time with corner and token instead of a seat pointer, and the seat is looked
    // up again when the check is due.
    _pendingKillChecks.push_back({_device.clock().Seconds() + kThink, {seat.Corner(), token}});
  }));
  _subscriptions.push_back(engine.OnKillToken.Subscribe([=](lg::Player& a, int at, lg::Player& v, int vt) {
    tell(fmt::format("KT {} {} {} {}", corner(a), at, corner(v), vt));
  }));
  _subscriptions.push_back(engine.OnTokenJoined.Subscribe(
      [=](lg::Player& seat, int first, int second) { tell(fmt::format("TJ {} {} {}", corner(seat), first, second)); }));
  _subscriptions.push_back(engine.OnTokenBroken.Subscribe(
      [=](lg::Player& seat, int first, int second) { tell(fmt::format("TX {} {} {}", corner(seat), first, second)); }));
  _subscriptions.push_back(engine.OnTokenHome.Subscribe(
      [=](lg::Player& seat, int token) { tell(fmt::format("TH {} {}", corner(seat), token)); }));
  _subscriptions.push_back(engine.OnXPGranted.Subscribe(
      [=](lg::Player& seat, int token, int xp) { tell(fmt::format("XP {} {} {}", corner(seat), token, xp)); }));
  _subscriptions.push_back(engine.OnPlayerRanked.Subscribe([=, this](lg::Player& seat, int rank, int reward) {
    tell(fmt::format("RK {} {} {}", corner(seat), rank, reward));
    _ranks[seat.Corner()] = {rank, reward};
  }));
  _subscriptions.push_back(engine.OnEndGame.Subscribe([=, this] {
    tell("EG");
    _ended = true;
  }));
  _subscriptions.push_back(engine.OnShutdown.Subscribe([this] { _shutDown = true; }));
  _subscriptions.push_back(engine.OnBotDone.Subscribe([this](lg::Player& seat) {
    // A late BotDone from a seat whose turn has passed must not end the next seat's turn.
    if (_engine->CurrentTurn() != seat.Corner()) return;
    // The turn stays open while the bot can still roll and has a move to make.
    if (!seat.CanRoll() || !_engine->isMoveAvailable(seat)) _engine->actionTurnComplete();
  }));
}

// Called after the device's frame. The first pass after sign-in only sets the match up; later
// passes do the timed work, until the engine has shut down.
void HeadlessTable::Drive() {
  engine::Runtime::Scope scope(_device.runtime());
  double now = _device.clock().Seconds();
  if (!_started) {
    if (!_signedIn) return;
    _started = true;
    _engine = std::make_unique<lg::GameplayManager>(&_board, _options.type, _options.seats, _options.bet,
                                                    _options.isPrivate, std::string());
    // Reads the engine's seats on each call, so seats that join later count on the board too.
    _board.SetSeats([this] { return _engine->Players(); });
    // Subscribing comes before initialize(), or an event raised during that call would be missed.
    _subscribe();
    _engine->initialize(_roomName);
    _nextFill = now + _options.fillWithBotsAfter;
    return;
  }
  if (!_engine || _shutDown) return;
  if (_rejoinAt && now >= *_rejoinAt) {
    // Cleared before rejoining, so one abort leads to one attempt; another abort sets a new time.
    _rejoinAt.reset();
    ++_rejoins;
    _engine->rejoin(_joinedRoom);
  }
  // Filling stops once the match is ready. With fillWithBotsAfter at 5, a seat still open is given
  // to a bot 5 seconds after setup, then another every 5 seconds.
  if (_options.fillWithBotsAfter > 0 && _initialized && !_engine->Turn().readySeen && now >= _nextFill) {
    _nextFill = now + _options.fillWithBotsAfter;
    if (_engine->Players().size() < _options.seats) _engine->addBot();
  }
  // Due checks run before the people's seats play, so a kill is tried before the next roll or move
  // can change the positions.
  for (auto check = _pendingKillChecks.begin(); check != _pendingKillChecks.end();) {
    if (check->first > now) {
      ++check;
      continue;
    }
    if (std::shared_ptr<lg::Player> mover = _engine->getPlayerForCorner(check->second.first)) {
      _checkKills(*mover, check->second.second);
    }
    check = _pendingKillChecks.erase(check);
  }
  _playPeopleSeats(now);
}

// A joined pair attacks through its first token, so both halves lead to the same attacker. Every
// token of every other seat on that cell is tried, and the engine decides whether the kill counts.
void HeadlessTable::_checkKills(lg::Player& mover, int token) {
  lg::JointToken joint = lg::MoveRules::getJointTokenFor(mover, token);
  int attacker = joint.isValid() ? joint.First : token;
  // A local copy of the list keeps the seats alive and the loop steady while actionTryKill() runs.
  std::vector<std::shared_ptr<lg::Player>> seats = _engine->Players();
  for (const std::shared_ptr<lg::Player>& other : seats) {
    if (other.get() == &mover) continue;
    for (int victim = 0; victim < lg::Constants::TokenTotal; ++victim) {
      if (_board.isOnSameCell(mover, attacker, *other, victim)) _engine->actionTryKill(mover, attacker, *other, victim);
    }
  }
}

// Takes at most one action per call, then waits kThink. It acts only for a local human seat whose
// turn is open and not awaiting a ruling.
void HeadlessTable::_playPeopleSeats(double now) {
  if (_ended || !_engine->Turn().readySeen || now < _nextAction) return;
  std::shared_ptr<lg::Player> seat = _engine->CurrentTurnPlayer();
  if (!seat || !seat->IsLocal() || seat->IsBot()) return;
  const lg::TurnState& turn = _engine->Turn();
  if (turn.turnEnded || turn.turnCancelled || turn.turnCorner != seat->Corner() || turn.IsAwaitingRuling()) return;
  _nextAction = now + kThink;
  // A seat that has already won doesn't roll, even if the dice would allow it; it falls through to
  // moving or ending the turn.
  bool mayRoll = seat->CanRoll() && !_engine->_checkVictoryFor(*seat);
  if (mayRoll) {
    ++_rolls;
    // Clearing first limits a power-up to one roll. The counter has already gone up, so with
    // powerUpEvery at 3 it is bought when _rolls reads 3, 6 and so on.
    seat->PowerupsActive().clear();
    if (_options.powerUpEvery > 0 && _rolls % _options.powerUpEvery == 0) {
      seat->PowerupsActive().push_back(static_cast<std::int16_t>(lg::PowerUp::High));
      _engine->actionGrantPowerup(static_cast<std::int16_t>(lg::PowerUp::High));
    }
    _engine->actionRoll();
    return;
  }
  if (_options.undoEvery > 0 && seat->CanUndoRoll() && _rolls % _options.undoEvery == 0) {
    // Undos count in _rolls as well, which moves the counter off the multiple. With undoEvery at
    // 5, roll 5 is undone, the counter goes to 6, and the new roll makes it 7 and is kept.
    ++_rolls;
    _engine->actionUndoRoll();
    return;
  }
  if (_engine->isMoveAvailable(*seat)) {
    lg::GenericHelpers::performBestMove(*_engine, *seat);
  } else {
    _engine->actionTurnComplete();
  }
}

std::string HeadlessTable::AccountId() const {
  engine::Runtime::Scope scope(_device.runtime());
  return Accounts::AccountManager::LocalPlayer().Id();
}

void HeadlessTable::Shutdown() {
  engine::Runtime::Scope scope(_device.runtime());
  if (_engine) _engine->shutdown();
}

// Needs an engine, so call it only after Drive() has created one. The finished field is filled
// from IsKicked().
std::map<lg::Corner, SeatView> HeadlessTable::Seats() const {
  engine::Runtime::Scope scope(_device.runtime());
  std::map<lg::Corner, SeatView> seats;
  for (const std::shared_ptr<lg::Player>& seat : _engine->Players()) {
    seats[seat->Corner()] = SeatView{seat->Tokens(), seat->Kills(), seat->IsKicked(), seat->UserId()};
  }
  return seats;
}

// All tables take a frame before done() is asked, so it sees them at the same time. With zero
// seconds it returns false without asking.
bool RunTables(std::vector<std::pair<testing_support::OnlineDevice*, HeadlessTable*>> tables, double seconds,
               const std::function<bool()>& done) {
  for (double elapsed = 0; elapsed < seconds; elapsed += kFrameSeconds) {
    for (auto& [device, table] : tables) {
      device->Step(kFrameSeconds);
      table->Drive();
    }
    if (done()) return true;
  }
  return false;
}

}  // namespace gameplay_testing
