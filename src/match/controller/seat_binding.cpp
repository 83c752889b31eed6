/*
 * Decides which of the four seats shows which player and keeps that link right as players join,
 * move, leave or come back. Players with a corner are placed by the turn between their corner and
 * the local one; those without are given a free seat until corners are known. PreparePlayers and
 * _onPlayerJoined both choose a seat and then go through _fillUIPlayer, while _onPlayerLeft and a
 * failed join go through _releaseSeat. The link held by each SeatSlot is the shared state that the
 * token event queue also looks up, so it has to change together with the pawns and their drawing
 * order.
 */
#include "match/controller/seat_binding.h"

#include "gameplay/rules/application.h"
#include "match/controller/game_controller.h"
#include "match/controller/match_host.h"
#include "services/account/account_manager.h"
#include "toolbox/logging/log.h"

namespace Kestrune::Tumbleyard {

using ToolBox::Common::Utilities::Logger::Log;

namespace {
constexpr int kCornerCount = 4;

// Corner values 1 to 4 become 0 to 3 so that turning the board is plain modulo arithmetic.
// CornerFromNumber wraps and shifts back: 5 gives 5 % 4 + 1 = 2.
int CornerNumber(lg::Corner corner) { return static_cast<int>(corner) - 1; }
lg::Corner CornerFromNumber(int number) { return static_cast<lg::Corner>(number % kCornerCount + 1); }
}  // namespace

int SeatBinding::SeatForCorner(lg::Corner corner, lg::Corner localCorner) {
  if (localCorner == lg::Corner::None) localCorner = lg::Corner::BottomLeft;
  // kCornerCount is added because % keeps the sign of a negative difference in C++. Corner value 1
  // seen from local value 3 gives (0 - 2 + 4) % 4 = 2, the seat across the board.
  return (CornerNumber(corner) - CornerNumber(localCorner) + kCornerCount) % kCornerCount;
}

lg::Corner SeatBinding::getOppositeCorner(lg::Corner corner) {
  if (corner == lg::Corner::None) return lg::Corner::None;
  // Two corners further on is the opposite one: value 3 becomes number 2, then 4 % 4 + 1 = 1.
  return CornerFromNumber(CornerNumber(corner) + 2);
}

lg::Corner SeatBinding::getBesideCorner(lg::Corner corner) {
  if (corner == lg::Corner::None) return lg::Corner::None;
  return CornerFromNumber(CornerNumber(corner) + 1);
}

lg::Corner SeatBinding::_localCorner() const {
  lg::GameplayManager* gameplay = _controller.Gameplay();
  return gameplay ? gameplay->LocalPlayer()->Corner() : lg::Corner::None;
}

bool SeatBinding::IsLocalPlayer(const lg::Player& aPlayer) const {
  lg::GameplayManager* gameplay = _controller.Gameplay();
  return gameplay && gameplay->LocalPlayer()->Id() == aPlayer.Id();
}

bool SeatBinding::IsPlayedHere(const lg::Player& aPlayer) const {
  return IsLocalPlayer(aPlayer) || aPlayer.Type() == lg::PlayerType::Native;
}

// Looks for the very same object, not an equal id. The seats are searched last, so a player that
// the engine no longer lists is still found while a seat shows it. Callers have to expect nullptr.
std::shared_ptr<lg::Player> SeatBinding::_shared(const lg::Player& aPlayer) const {
  if (lg::GameplayManager* gameplay = _controller.Gameplay()) {
    for (const std::shared_ptr<lg::Player>& player : gameplay->Players()) {
      if (player.get() == &aPlayer) return player;
    }
    if (gameplay->LocalPlayer().get() == &aPlayer) return gameplay->LocalPlayer();
  }
  for (SeatSlot& seat : _controller.Seats()) {
    if (seat.LinkedPlayer().get() == &aPlayer) return seat.LinkedPlayer();
  }
  return nullptr;
}

std::shared_ptr<lg::Player> SeatBinding::_getPlayerFromCorner(lg::Corner corner) const {
  lg::GameplayManager* gameplay = _controller.Gameplay();
  return gameplay ? gameplay->getPlayerForCorner(corner) : nullptr;
}

void SeatBinding::_resetSeat(SeatSlot& seat) {
  seat.Hide();
  seat.SetLinkedPlayer(nullptr);
  seat.SetMedal(nullptr);
  seat.SetBotOn(false);
  seat.stopTurnAnimation();
  for (UI::LudoPawnController* pawn : seat.Pawns()) {
    pawn->goToStartPosition(false, nullptr);
    pawn->ResetPawnJoint(false, false);
    // The recorded position goes back to 0 together with the pawn, since later moves count their
    // steps from it.
    pawn->SetPosition(0);
    pawn->Hide();
    if (pawn->IsMoveSelectionUIShown()) pawn->HideMoveSelectionUI();
  }
}

void SeatBinding::PreparePlayers(bool bResetPlayer) {
  if (bResetPlayer) {
    for (SeatSlot& seat : _controller.Seats()) _resetSeat(seat);
  }
  lg::GameplayManager* gameplay = _controller.Gameplay();
  if (gameplay != nullptr) {
    // A copy: filling a seat may not change the list, but the engine's events may while we walk it.
    std::vector<std::shared_ptr<lg::Player>> players = gameplay->Players();
    const bool seated = _localCorner() != lg::Corner::None;
    for (const std::shared_ptr<lg::Player>& player : players) {
      // Asked again for each player, as the connection can go while the seats are being filled.
      if (!gameplay->IsConnected()) break;
      // Once the table is seated, a seat without a corner is one of this device's that never got
      // in: it would take the seat of a player who plays.
      if (seated && player->Corner() == lg::Corner::None) continue;
      _fillUIPlayer(_getUIPlayerForPlayer(*player), player);
    }
  }
  // Done after the filling, because the sorting only takes in pawns of seats that have a player.
  _controller.Events()._UpdatePawnSorting(false);
}

SeatSlot* SeatBinding::_getUIPlayer(const lg::Player& aPlayer) {
  for (SeatSlot& seat : _controller.Seats()) {
    if (seat.IsLinkedTo(aPlayer)) return &seat;
  }
  return nullptr;
}

// The first pass finds a seat that already shows this player, so that asking twice does not give
// it two seats. Only then is the first seat without a player taken. Seat 0 is left out, being the
// local player's, and nullptr means that the other three are all held by others.
SeatSlot* SeatBinding::_seatAmongOthers(const lg::Player& aPlayer) {
  for (int index = 1; index < kCornerCount; ++index) {
    if (_controller.Seat(index).IsLinkedTo(aPlayer)) return &_controller.Seat(index);
  }
  for (int index = 1; index < kCornerCount; ++index) {
    if (!_controller.Seat(index).LinkedPlayer()) return &_controller.Seat(index);
  }
  return nullptr;
}

SeatSlot& SeatBinding::_getUIPlayerForPlayer(const lg::Player& aPlayer) {
  if (IsLocalPlayer(aPlayer)) return _controller.Seat(0);
  if (aPlayer.Corner() != lg::Corner::None) {
    return _controller.Seat(SeatForCorner(aPlayer.Corner(), _localCorner()));
  }
  // Without a corner, the opponent in a two-player match goes to seat 2, the seat that
  // SeatForCorner gives to the opposite corner. In larger matches a free seat is used, and seat 3
  // when there is none.
  if (_controller.Gameplay()->MaxPlayers() == 2) return _controller.Seat(2);
  SeatSlot* seat = _seatAmongOthers(aPlayer);
  return seat ? *seat : _controller.Seat(3);
}

void SeatBinding::_fillUIPlayer(SeatSlot& aUIPlayer, const std::shared_ptr<lg::Player>& aPlayer) {
  if (aUIPlayer.IsShown()) {
    aUIPlayer.SetInvite(false);
    aUIPlayer.SetSearching(false);
  } else {
    aUIPlayer.Show();
  }
  // A seat shows one player: a player moving to another seat (the corners are given at Ready)
  // leaves the one it held.
  for (SeatSlot& other : _controller.Seats()) {
    if (&other != &aUIPlayer && other.IsLinkedTo(*aPlayer)) other.SetLinkedPlayer(nullptr);
  }
  aUIPlayer.SetLinkedPlayer(aPlayer);
  // The account's name and avatar stand in for empty ones only when a person plays on this device.
  // A computer seat or a remote player keeps what the engine gives, even if it is empty.
  bool personHere = aPlayer->IsLocal() && !aPlayer->IsBot();
  namespace accounts = ToolBox::Accounts;
  std::string name = aPlayer->Nickname();
  if (personHere && name.empty()) name = accounts::AccountManager::LocalPlayer().Nickname();
  aUIPlayer.SetName(name);
  _showMedal(aUIPlayer, *aPlayer);
  std::string avatar = aPlayer->Avatar();
  if (personHere && avatar.empty()) avatar = accounts::AccountManager::LocalPlayer().Avatar();
  aUIPlayer.SetAvatarURL(avatar);
  lg::GameType type = _controller.Gameplay()->Type();
  // In Master and Quick matches the home lock stays on until the player has a kill. In other game
  // types the seat is unlocked from the start.
  aUIPlayer.SetHomeLock((type == lg::GameType::Master || type == lg::GameType::Quick) && aPlayer->Kills() == 0);
  std::int16_t character = aPlayer->TokenType();
  // A token type of -1 is replaced by the one from this device's settings only for a person
  // playing here.
  if (personHere && character == -1) character = lg::ApplicationLink::SettingsTokenType();
  for (UI::LudoPawnController* pawn : aUIPlayer.Pawns()) {
    pawn->Show();
    if (IsPlayedHere(*aPlayer)) {
      // Only pawns played on this device may choose a die. The callback is cleared in the other
      // case because the same pawn may have served a local player before.
      pawn->OnSelectDiceForMoveCallback() = [this](int index) {
        _controller.Turns()._OnSelectDiceForMoveCallback(index);
      };
    } else {
      pawn->OnSelectDiceForMoveCallback() = nullptr;
    }
    pawn->setTokenType(character, aUIPlayer.PawnColorIndex());
  }
}

void SeatBinding::_onPlayerJoined(lg::Player& aPlayer, bool aReady) {
  Log::Info("GameController: OnPlayerJoined {0} Ready: {1}", aPlayer.Nickname(), aReady ? "True" : "False");
  // A seat of this device that could not enter is not shown: it never plays, and the widget it was
  // given while it was on its way in belongs to whoever holds that corner.
  if (!aReady) {
    if (SeatSlot* seat = _getUIPlayer(aPlayer)) _releaseSeat(*seat);
    return;
  }
  _controller.PlaySound("player-join");
  // The seat keeps shared ownership, so the reference from the event must first be traced back to
  // its shared pointer.
  std::shared_ptr<lg::Player> player = _shared(aPlayer);
  if (!player) return;
  SeatSlot* seat = nullptr;
  if (player->Corner() != lg::Corner::None) {
    // Corners are given when the table is seated: a player that comes back after that (a rejoin)
    // takes its corner's seat, even from a seat of this device that never made it in.
    seat = &_getUIPlayerForPlayer(*player);
  } else if (_controller.Gameplay()->MaxPlayers() == 2) {
    // Until the local corner is known, a two-player match gives the joining player no seat here;
    // PreparePlayers can still place it.
    if (_localCorner() == lg::Corner::None) return;
    seat = &_controller.Seat(2);
  } else {
    seat = _seatAmongOthers(aPlayer);
  }
  if (seat == nullptr) return;
  _fillUIPlayer(*seat, player);
  // A player who comes in during play already has tokens on the board, so its pawns are brought to
  // them at once.
  if (_controller.Session().GameStarted()) PlacePawnsFromRoom(*seat);
}

void SeatBinding::PlacePawnsFromRoom(SeatSlot& seat) {
  const std::shared_ptr<lg::Player>& player = seat.LinkedPlayer();
  if (!player) return;
  std::vector<std::int32_t> tokens = player->Tokens();
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    UI::LudoPawnController* pawn = seat.Pawn(static_cast<int>(i));
    if (pawn == nullptr) continue;
    // The steps are measured from the pawn's recorded position, so SetPosition has to come after
    // this. A pawn at 0 whose token is at 5 is moved by 5 steps and only then recorded at 5.
    int steps = _controller.Events().GetStepsTaken(*player, static_cast<int>(i), seat);
    if (steps > 0) pawn->moveBySteps(steps, false, seat.HomeLock(), nullptr);
    pawn->SetPosition(tokens[i]);
  }
}

void SeatBinding::_onPlayerLeft(lg::Player& aPlayer) {
  Log::Info("GameController: OnPlayerLeft {0}", aPlayer.Nickname());
  _controller.PlaySound("player-left");
  // The player's waiting records are dropped before its seat is released, so that no old move is
  // played on pawns that are being sent home.
  _controller.Events().Forget(aPlayer);
  if (SeatSlot* seat = _getUIPlayer(aPlayer)) _releaseSeat(*seat);
}

void SeatBinding::_releaseSeat(SeatSlot& seat) {
  seat.stopTurnAnimation();
  seat.SetLinkedPlayer(nullptr);
  bool started = _controller.Session().GameStarted();
  if (started) {
    seat.Hide();
  } else if (_controller.CurrentGameType() == lg::MatchMode::Private) {
    seat.SetInvite(true);
  } else {
    seat.SetSearching(true);
  }
  for (UI::LudoPawnController* pawn : seat.Pawns()) {
    pawn->SetPosition(0);
    // The callback may run after the pawn is destroyed, so it holds a handle and checks it rather
    // than keeping the bare pointer.
    engine::Handle<UI::LudoPawnController> handle(pawn);
    pawn->goToStartPosition(false, [handle] {
      if (handle.Get() != nullptr) handle.Get()->Hide();
    });
  }
  _controller.Events()._UpdatePawnSorting(false);
}

}  // namespace Kestrune::Tumbleyard
