/*
 * Sets up the board scene that the pawn tests share and the helpers that find pawns and squares in
 * it. The constructor registers the component types and the host, stretches a canvas over the
 * screen, instantiates the board template under it and steps the device once. The runtime is given
 * the host as a raw pointer, so the destructor takes it out again before the host member is
 * destroyed.
 */
#include "board_fixture.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/register_types.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/canvas.h"
#include "match/board/register_board_types.h"

namespace board_testing {

RecordingHost::RecordingHost(engine::Runtime& device) : runtime(device) {
  blocker = &runtime.CreateObject("Blocker");
  blocker->SetActive(false);
}

engine::SpriteRef RecordingHost::DiceFace(int value) {
  return runtime.Local<engine::Resources>().Sprite("art/ui/die-" + std::to_string(value));
}

std::shared_ptr<const engine::figure::FigureData> RecordingHost::CharacterFigure(short character, int colourIndex) {
  static constexpr const char* kColours[] = {"red", "blue", "green", "yellow"};
  // The range check guards the array index below. Character 7 with colour 1 gives the blue owl,
  // while character 8 or colour 4 gives null.
  if (character != kKnownCharacter || colourIndex < 0 || colourIndex > 3) return nullptr;
  return runtime.Local<engine::Resources>().Figure(std::string("figures/critters/owl?seat=") + kColours[colourIndex]);
}

BoardTest::BoardTest() {
  engine::RegisterEngineTypes(runtime.Types());
  Kestrune::Tumbleyard::UI::RegisterBoardTypes(runtime.Types());
  host = std::make_unique<RecordingHost>(runtime);
  PawnHost::Register(runtime, host.get());
  engine::GameObject& screen = runtime.CreateObject("Screen");
  screen.Rect().SetAnchors({0, 0}, {1, 1});
  screen.Rect().SetSizeDelta({0, 0});
  screen.AddComponent<engine::ui::Canvas>();
  std::string error;
  board = runtime.Local<engine::SceneLibrary>().Instantiate("match/board", &screen, {}, &error);
  EXPECT_NE(board, nullptr) << error;
  if (board != nullptr) squares = board->GetComponent<LudoBoard>();
  device.Step();
}

BoardTest::~BoardTest() { PawnHost::Register(runtime, nullptr); }

LudoPawnController& BoardTest::Pawn(const std::string& name) const {
  engine::GameObject* found = board->Find(name);
  EXPECT_NE(found, nullptr) << name;
  return *found->GetComponent<LudoPawnController>();
}

LudoPathObjectController& BoardTest::Cell(BoardCell cell) const {
  LudoPathObjectController* found = squares->Cell(cell);
  EXPECT_NE(found, nullptr) << cell.column << "," << cell.row;
  return *found;
}

// The index counts from 0 along the pawn's own path, so a pawn ten steps out of its base stands on
// index 9.
LudoPathObjectController& BoardTest::PathCell(const LudoPawnController& pawn, int index) const {
  return *pawn.path.at(index)->GetComponent<LudoPathObjectController>();
}

bool BoardTest::WalkAndWait(LudoPawnController& pawn, int steps, bool circular, double limit) {
  bool arrived = false;
  pawn.moveBySteps(steps, true, circular, [&arrived] { arrived = true; });
  // The limit is counted in sixtieths of a second, so the default of 5 allows about 300 steps
  // before the walk counts as never arriving.
  for (double waited = 0; !arrived && waited < limit; waited += 1.0 / 60) device.Step();
  return arrived;
}

}  // namespace board_testing
