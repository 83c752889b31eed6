/*
 * Builds one simulated device with a match controller, on either a bare board or the full match
 * scene, and plays it frame by frame. The constructor registers the types, the host and the
 * application and begins signing in; Connect then opens a table, and Step moves time on. After
 * each frame Step compares the board with the engine's token positions while the event queue is at
 * rest, and then lets the device's person tap. Calls into the runtime are made inside a
 * Runtime::Scope.
 */
#include "match/controller/match_table.h"

#include <fmt/format.h>

#include "engine/register_types.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/canvas.h"
#include "gameplay/engine/gameplay_manager.h"
#include "gameplay/support/stderr_log.h"
#include "match/board/ludo_path_object_controller.h"
#include "match/board/register_board_types.h"
#include "match/controller/register_controller_types.h"
#include "match/screens/register_match_screen_types.h"
#include "match/ui/component_search.h"
#include "match/ui/register_screen_types.h"
#include "services/account/account_manager.h"
#include "support/stand_in/online_device.h"
#include "toolkit/register_types.h"

namespace match_testing {

namespace {
// Seconds that the device's person lets pass between two automatic taps.
constexpr double kThink = 0.3;
// Seat order on the screen: the device's player at the bottom left, then the corners turning with it.
constexpr std::array<const char*, 4> kSeatColours = {"red", "yellow", "green", "blue"};
// Indexed by seat like the names above, but the colour numbers run the other way round: seat 1 is
// yellow, colour 3, and seat 3 is blue, colour 1. Change both tables together.
constexpr std::array<int, 4> kSeatColourIndex = {0, 3, 2, 1};
}  // namespace

// Types, application and host are registered before the board is built, so that they are in place
// when its components come to life. The login answers through a callback, so signedIn may still be
// false when the constructor returns, and callers step the table until it turns true.
MatchTable::MatchTable(testing_support::StandInWorld& world, std::uint64_t seed, lg::MatchMode mode, Board board,
                       std::shared_ptr<engine::Display> display)
    : device(std::make_unique<testing_support::OnlineDevice>(world, seed, std::move(display))), _board(board) {
  engine::Runtime& runtime = device->runtime();
  engine::Runtime::Scope scope(runtime);
  engine::RegisterEngineTypes(runtime.Types());
  Kestrune::Tumbleyard::UI::RegisterBoardTypes(runtime.Types());
  runtime.Types().Of<mt::GameController>();
  runtime.Types().Of<RecordingSeat>();
  application = std::make_unique<gameplay_testing::TestApplication>(mode);
  lg::ApplicationLink::Set(application.get());
  mt::MatchHost::Register(runtime, &host);
  gameplay_testing::StderrLog::AttachIfAsked(std::to_string(seed));
  lg::GameplayManager::initializeGlobal();
  namespace accounts = Kestrune::ToolBox::Accounts;
  accounts::AccountManager::login(accounts::AccountType::GUEST,
                                  [this](accounts::ReturnCode code) { signedIn = code == accounts::ReturnCode::OK; });

  if (board == Board::MatchScene) {
    _loadMatchScene(runtime);
  } else {
    _buildBareBoard(runtime);
  }
}

// The controller comes out of the scene, which owns it, and the pointer here only refers to it.
// The seats array stays null on this board, because no RecordingSeat is made.
void MatchTable::_loadMatchScene(engine::Runtime& runtime) {
  CorbelEngine::RegisterToolkitTypes(runtime.Types());
  Kestrune::Tumbleyard::UI::RegisterScreenTypes(runtime.Types());
  Kestrune::Tumbleyard::UI::RegisterMatchScreenTypes(runtime.Types());
  Kestrune::Tumbleyard::RegisterControllerTypes(runtime.Types());
  std::string error;
  if (!runtime.Local<engine::SceneLibrary>().LoadScene("InGame", &error)) throw std::runtime_error(error);
  controller = static_cast<mt::GameController*>(
      Kestrune::Tumbleyard::UI::FindInLoadedScenes(runtime, mt::GameController::kTypeName));
  if (controller == nullptr) throw std::runtime_error("the match scene holds no match controller");
}

void MatchTable::_buildBareBoard(engine::Runtime& runtime) {
  engine::GameObject& screen = runtime.CreateObject("Screen");
  screen.Rect().SetAnchors({0, 0}, {1, 1});
  screen.AddComponent<engine::ui::Canvas>();
  std::string error;
  engine::GameObject* board = runtime.Local<engine::SceneLibrary>().Instantiate("match/board", &screen, {}, &error);
  if (board == nullptr) throw std::runtime_error(error);
  controller = &runtime.CreateObject("GameController").AddComponent<mt::GameController>();
  for (int seat = 0; seat < 4; ++seat) {
    std::array<Kestrune::Tumbleyard::UI::LudoPawnController*, 4> pawns{};
    for (int pawn = 0; pawn < 4; ++pawn) {
      // Pawns are found by name, colour and number, so seat 2's first pawn is "green-0". A missing
      // one throws here, before a null pawn could reach AttachSeat.
      engine::GameObject* found =
          board->Find(fmt::format("{0}-{1}", kSeatColours[static_cast<std::size_t>(seat)], pawn));
      if (found == nullptr) throw std::runtime_error("the board has no pawn of seat " + std::to_string(seat));
      pawns[static_cast<std::size_t>(pawn)] = found->GetComponent<Kestrune::Tumbleyard::UI::LudoPawnController>();
    }
    RecordingSeat& widget = runtime.CreateObject(fmt::format("Seat {0}", seat)).AddComponent<RecordingSeat>();
    seats[static_cast<std::size_t>(seat)] = &widget;
    controller->AttachSeat(seat, pawns, kSeatColourIndex[static_cast<std::size_t>(seat)], &widget, &widget);
  }
}

// Members are destroyed in reverse order of declaration, so host and application go before the
// device. Both links to them are cleared first, or the runtime would be left pointing at dead
// objects.
MatchTable::~MatchTable() {
  engine::Runtime::Scope scope(device->runtime());
  _subscriptions.clear();
  mt::MatchHost::Register(device->runtime(), nullptr);
  lg::ApplicationLink::Set(nullptr);
}

void MatchTable::Connect(lg::GameType type, std::uint8_t seatCount, std::int32_t bet) {
  engine::Runtime::Scope scope(device->runtime());
  controller->ConnectToGame(type, "", bet, seatCount, false, false, "eu");
  // Subscribing has to follow ConnectToGame, as it needs the controller's gameplay manager.
  // Clearing first keeps a second Connect from counting kills twice.
  _subscriptions.clear();
  _subscriptions.push_back(controller->Gameplay()->OnKillToken.Subscribe(
      [this](lg::Player& attacker, int token, lg::Player& victim, int taken) {
        ++killsRaised;
        // Token 0 of actor 1 taking token 2 of actor 3 is written "1:0>3:2".
        killsSeen.push_back(fmt::format("{0}:{1}>{2}:{3}", attacker.Id(), token, victim.Id(), taken));
      }));
}

bool MatchTable::StartPlay(lg::GameType type, std::uint8_t seatCount) {
  constexpr double kFrame = 0.05;
  // Waits at most 600 * 0.05 = 30 s of game time for the sign-in, and below at most 60 s for the
  // match to start.
  for (int frame = 0; frame < 600 && !signedIn; ++frame) Step(kFrame);
  if (!signedIn) return false;
  Connect(type, seatCount);
  for (int frame = 0; frame < 1200 && !controller->Session().GameStarted(); ++frame) Step(kFrame);
  return controller->Session().GameStarted();
}

void MatchTable::Step(double seconds) {
  device->Step(seconds);
  engine::Runtime::Scope scope(device->runtime());
  if (!controller->Gameplay()) return;
  // Pawns trail the engine while events play out, so a difference counts only at rest. A busy
  // frame gives an empty list and sets the running time back to zero.
  std::vector<std::string> disagreements = AtRest() ? Disagreements() : std::vector<std::string>{};
  if (disagreements.empty()) {
    restlessDisagreement = 0;
  } else {
    restlessDisagreement += seconds;
    // Keeps the longest unbroken disagreement together with its texts, so lastDisagreement
    // describes the worst stretch and not the latest one. Three frames of 0.05 s in a row make
    // 0.15.
    if (restlessDisagreement > worstDisagreement) {
      worstDisagreement = restlessDisagreement;
      lastDisagreement = disagreements;
    }
  }
  if (tapping && device->clock().Seconds() >= _nextTap) _tap();
}

void MatchTable::_tap() {
  lg::GameplayManager* gameplay = controller->Gameplay();
  std::shared_ptr<lg::Player> current = gameplay->CurrentTurnPlayer();
  if (!controller->Session().GameStarted() || !current || !controller->Binding().IsPlayedHere(*current)) return;
  mt::SeatSlot* seat = controller->Binding()._getUIPlayer(*current);
  if (seat == nullptr || seat->BotOn()) return;
  // The wait starts even if nothing below can be tapped. A turn that is not this device's returns
  // earlier and leaves the time alone, so the person can act on the first frame of their own turn.
  _nextTap = device->clock().Seconds() + kThink;
  if (seat->DiceInteractable()) {
    // The match scene is tapped through the seat's dice button, so the screen's handling is
    // exercised too. The bare board has no such screen and calls the turn logic directly.
    if (_board == Board::MatchScene) {
      controller->Screen().Screen()->Players().at(static_cast<std::size_t>(_seatIndex(*seat)))->OnClickRollDice();
    } else {
      controller->Turns()._OnClickLocalPlayerRollDice();
    }
    return;
  }
  // An open choice between dice is answered first, with its first entry, before any pawn is
  // clicked. Each tap does one thing and returns.
  for (Kestrune::Tumbleyard::UI::LudoPawnController* pawn : seat->Pawns()) {
    if (pawn->IsMoveSelectionUIShown()) {
      pawn->OnSelectDice(0);
      return;
    }
  }
  for (Kestrune::Tumbleyard::UI::LudoPawnController* pawn : seat->Pawns()) {
    if (pawn->Selectable()) {
      pawn->OnClick();
      return;
    }
  }
}

int MatchTable::_seatIndex(const mt::SeatSlot& seat) {
  for (int index = 0; index < 4; ++index) {
    // Seats are told apart by address. A slot that is not one of the controller's four would give
    // 0.
    if (&controller->Seat(index) == &seat) return index;
  }
  return 0;
}

std::vector<std::string> MatchTable::Disagreements() {
  std::vector<std::string> found;
  for (int index = 0; index < 4; ++index) {
    mt::SeatSlot& seat = controller->Seat(index);
    const std::shared_ptr<lg::Player>& player = seat.LinkedPlayer();
    if (!player || !seat.IsShown()) continue;
    std::vector<std::int32_t> tokens = player->Tokens();
    for (int token = 0; token < static_cast<int>(tokens.size()); ++token) {
      lg::JointToken joint = lg::GameplayManager::getJointTokenFor(*player, token);
      if (joint.isValid() && joint.Second == token) continue;  // the joint's first pawn stands for it
      Kestrune::Tumbleyard::UI::LudoPawnController* pawn = seat.Pawn(token);
      int position = tokens[static_cast<std::size_t>(token)];
      // The home lock decides which cell is right for position 52: the extra square while locked,
      // the first square of the home column once it is lifted.
      auto* expected = pawn->cellForPosition(position, seat.HomeLock());
      auto* actual = pawn->getCurrentLudoPathObjectController();
      // The cell and the mirrored position are checked separately, so a pawn on the right square
      // with a stale number is reported too, with its cell given as "right".
      if (expected != actual || pawn->Position() != position) {
        found.push_back(fmt::format("seat {0} token {1}: engine {2}, pawn mirrors {3}, cell {4}", index, token,
                                    position, pawn->Position(), expected == actual ? "right" : "wrong"));
      }
    }
  }
  return found;
}

}  // namespace match_testing
