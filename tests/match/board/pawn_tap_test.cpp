/*
 * Sends taps through the display, as a finger would, and counts which pawn receives them. Tap
 * turns a square's centre into window pixels, queues a press and a release there and runs one
 * frame, in which the engine delivers them to the pawn's click subscribers. Unlike the other board
 * fixtures, this one registers no PawnHost.
 */
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/register_types.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/ui_test_device.h"
#include "match/board/register_board_types.h"

namespace board_testing {
namespace {

// The board on a screen that takes taps: a finger on a square picks the pawn standing there.
class PawnTapTest : public ::testing::Test {
 protected:
  PawnTapTest() {
    // The screen's size is set before the runtime is created with this display.
    display->size = {1080, 1920};
    engine::World world;
    world.clock = clock;
    world.display = display;
    if (const char* assets = std::getenv("TUMBLEYARD_ASSETS")) world.assetsFolder = assets;
    runtime = std::make_unique<engine::Runtime>(std::move(world));
    scope = std::make_unique<engine::Runtime::Scope>(*runtime);
    engine::RegisterEngineTypes(runtime->Types());
    Kestrune::Tumbleyard::UI::RegisterBoardTypes(runtime->Types());
    std::string error;
    EXPECT_TRUE(runtime->Local<engine::SceneLibrary>().LoadScene("Board", &error)) << error;
    Step();
  }
  void Step() {
    clock->Advance(1.0 / 60);
    runtime->Frame();
  }
  void Tap(const LudoPathObjectController& square) {
    const glm::vec2 at = runtime->CanvasOrigin() + square.Rect().Position() * runtime->PixelsPerUnit();
    display->Queue(engine::PointerDown{at});
    // Press and release are queued at the same point before the frame runs, so a single Step
    // handles the whole tap.
    display->Queue(engine::PointerUp{at});
    Step();
  }
  // A selectable pawn that counts its taps.
  LudoPawnController& Counted(const std::string& name, int& taps) {
    LudoPawnController& pawn = *runtime->FindObject(name)->GetComponent<LudoPawnController>();
    pawn.SetSelectable(true);
    // The lambda keeps a reference to the caller's counter, which therefore has to outlive the
    // taps. The subscriptions are declared last in the fixture, so they are destroyed before the
    // runtime.
    subscriptions.push_back(pawn.OnClickCallback().Subscribe([&taps] { ++taps; }));
    return pawn;
  }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::shared_ptr<ui_testing::RecordingDisplay> display = std::make_shared<ui_testing::RecordingDisplay>();
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::Runtime::Scope> scope;
  std::vector<engine::Subscription> subscriptions;
};

TEST_F(PawnTapTest, AFingerOnASquarePicksItsOwnPawnNotTheNeighbours) {
  int near = 0;
  int above = 0;
  LudoPawnController& first = Counted("red-0", near);
  LudoPawnController& second = Counted("red-1", above);
  second.moveBySteps(4, false, false, nullptr);
  first.moveBySteps(3, false, false, nullptr);  // a square lower, drawn in front, its head over the square above
  // Runs a frame after the pawns have moved, so that the taps meet them on their new squares.
  Step();
  Tap(*first.getCurrentLudoPathObjectController());
  EXPECT_EQ(near, 1);
  // The pawn on the square above must not react, although the two pictures overlap.
  EXPECT_EQ(above, 0);
  Tap(*second.getCurrentLudoPathObjectController());
  EXPECT_EQ(above, 1);

  second.SetSelectable(false);
  Tap(*second.getCurrentLudoPathObjectController());
  EXPECT_EQ(above, 1) << "a pawn that may not be chosen takes no taps";
}

}  // namespace
}  // namespace board_testing
