/*
 * Drives the in-game screen through taps and checks how dice rolls lead to pawn moves. A tap is
 * worked out from an object's place on the canvas, queued on the display as a press and a release,
 * and taken up by the next step of the device. The tests then let device time pass the roll's wait
 * and read the outcome from the scene: the sprite on a die, which pawns can be selected, and where
 * a pawn stands. Lookups by scene id run inside device.Do, while Run and Step are called outside
 * it.
 */
#include "devscenes/ingame_ui_test_scene.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_library.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test_device.h"
#include "match/board/ludo_path_object_controller.h"
#include "match/screens/in_game_ui.h"
#include "scene_device.h"

namespace devscenes_testing {
namespace {

using Kestrune::Tumbleyard::Staging::IngameUITest;
using Kestrune::Tumbleyard::UI::InGameUI;
using Kestrune::Tumbleyard::UI::LudoPawnController;
using Kestrune::Tumbleyard::UI::PlayerUI;

// The scene on a screen that takes taps, as a developer would use it.
class IngameUITestScene : public ::testing::Test {
 protected:
  IngameUITestScene() {
    // The ASSERT macros return from the enclosing function and so cannot be used in a constructor;
    // hence EXPECT here.
    std::string error;
    EXPECT_TRUE(device.Load("IngameUITest", error)) << error;
    device.Run(0.5);
    scene = &device.Find<IngameUITest>();
    screen = &device.Find<InGameUI>();
  }

  PlayerUI& Seat(int index) { return *screen->Players().at(static_cast<std::size_t>(index)); }
  LudoPawnController& Pawn(int seat, int index) { return *Seat(seat).PawnList().at(static_cast<std::size_t>(index)); }
  // Turns canvas units into display pixels: an object at (10, 20) with 2 pixels per unit and an
  // origin of (0, 5) is tapped at (20, 45). Press and release are both queued before the single
  // Step.
  void Tap(const engine::GameObject& object) {
    const glm::vec2 at = device.Do(
        [&] { return device.runtime().CanvasOrigin() + object.Rect().Position() * device.runtime().PixelsPerUnit(); });
    display->Queue(engine::PointerDown{at});
    display->Queue(engine::PointerUp{at});
    device.device.Step();
  }
  // The scene's id of an object of a seat of the match screen.
  static std::string SeatPart(int seat, const std::string& part) {
    // Seat 0 with part "die" gives "in-game.seat0.seat0-die".
    const std::string key = "seat" + std::to_string(seat);
    return "in-game." + key + "." + key + "-" + part;
  }
  void TapDie(int seat) {
    Tap(*device.Do([&] { return device.runtime().Local<engine::SceneLibrary>().FindById(SeatPart(seat, "die")); }));
  }
  // The face the seat's die shows, by the match screen's list of faces; -1 for none of them.
  int Face(int seat) {
    // The index in DiceSprite is the face itself: 1 to 6 for a rolled die, and 0 for the sprite
    // shown before a roll.
    return device.Do([&] {
      const std::string id = SeatPart(seat, "die-face");
      const auto& shown =
          device.runtime().Local<engine::SceneLibrary>().FindById(id)->GetComponent<engine::ui::Image>()->GetSprite();
      const auto& faces = screen->DiceSprite();
      for (std::size_t face = 0; face < faces.size(); ++face) {
        if (faces[face] == shown) return static_cast<int>(face);
      }
      return -1;
    });
  }
  int SelectableCount(int seat) {
    int count = 0;
    for (LudoPawnController* pawn : Seat(seat).PawnList()) count += pawn->Selectable() ? 1 : 0;
    return count;
  }

  // The device is built from the world and the display, so both are declared before it and are
  // destroyed after it.
  testing_support::StandInWorld world;
  std::shared_ptr<ui_testing::RecordingDisplay> display = std::make_shared<ui_testing::RecordingDisplay>();
  SceneDevice device{world, 1, display};
  IngameUITest* scene = nullptr;
  InGameUI* screen = nullptr;
};

TEST_F(IngameUITestScene, AForcedRollLetsTheFirstTappedPawnWalkAndLocksTheSeatsPawns) {
  scene->SetDiceOutcome(6);
  ASSERT_TRUE(Seat(0).IsShown());
  ASSERT_EQ(Face(0), 0);
  TapDie(0);
  device.Run(IngameUITest::kShortestWait - 0.1);
  EXPECT_EQ(Face(0), 0) << "the roll shows before its wait is over";
  EXPECT_EQ(SelectableCount(0), 0);
  // Together with the run above this comes to kLongestWait + 0.1 s since the tap, so the roll is
  // over whichever wait was drawn.
  device.Run(IngameUITest::kLongestWait - IngameUITest::kShortestWait + 0.2);
  EXPECT_EQ(Face(0), 6);
  EXPECT_EQ(SelectableCount(0), 4);
  EXPECT_EQ(SelectableCount(1), 0) << "only the seat that rolled offers its pawns";

  LudoPawnController& walker = Pawn(0, 2);
  Tap(walker.Owner());
  EXPECT_EQ(SelectableCount(0), 0);
  // Positions count from 0, so a six from the base lands on index 5. The position is already final
  // right after the tap, while the walk itself takes the time run below.
  EXPECT_EQ(walker.CurrentPosition(), 5);
  device.Run(5 * LudoPawnController::MOVE_SPEED + 0.3);
  EXPECT_EQ(device.Do([&] { return walker.getCurrentLudoPathObjectController(); }),
            walker.path.at(5)->GetComponentInChildren<Kestrune::Tumbleyard::UI::LudoPathObjectController>());

  // A pawn that was not offered goes back to its base instead.
  device.Do([&] { walker.OnClick(); });
  device.Run(3);
  EXPECT_TRUE(walker.IsAtStart());
  // At its base a pawn stands on no path object, so the lookup gives null.
  EXPECT_EQ(device.Do([&] { return walker.getCurrentLudoPathObjectController(); }), nullptr);
}

TEST_F(IngameUITestScene, ARandomRollWalksThePawnAsFarAsTheFaceShows) {
  TapDie(1);
  device.Run(IngameUITest::kLongestWait + 0.1);
  const int face = Face(1);
  // Both -1 (no known sprite) and 0 (not rolled) stop the test here, before the face is used to
  // work out positions.
  ASSERT_GE(face, 1);
  ASSERT_LE(face, 6);
  EXPECT_EQ(SelectableCount(1), 4);
  EXPECT_EQ(SelectableCount(0), 0);
  Tap(Pawn(1, 0).Owner());
  EXPECT_EQ(Pawn(1, 0).CurrentPosition(), face - 1);
  // A second roll offers the pawns again and walks on from where the pawn stands.
  scene->SetDiceOutcome(3);
  TapDie(1);
  device.Run(IngameUITest::kLongestWait + 0.1);
  EXPECT_EQ(Face(1), 3);
  Tap(Pawn(1, 0).Owner());
  // With a first face of 4 the pawn stands on index 3, and the 3 takes it to index 6.
  EXPECT_EQ(Pawn(1, 0).CurrentPosition(), face - 1 + 3);
}

}  // namespace
}  // namespace devscenes_testing
