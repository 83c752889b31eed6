/*
 * Draws the board and the match's figures in an offscreen window and compares pictures taken
 * before and after the art was put in place. A test first shoots the bare scene, then measures the
 * mean colour difference in a small square around the spot where something should stand, so art
 * that is missing or drawn elsewhere gives a low number and fails. Time moves only through Run,
 * which advances a manual clock and runs a frame for each sixtieth of a second.
 */
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/figure/figure.h"
#include "engine/register_types.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "match/board/register_board_types.h"
#include "support/offscreen_window.h"

namespace board_testing {
namespace {

constexpr glm::ivec2 kWindow{540, 960};

// How different a square of the board looks in two pictures: the mean of the channel differences.
double Difference(const engine::gfx::Bitmap& a, const engine::gfx::Bitmap& b, glm::vec2 centre, float half) {
  double sum = 0;
  int count = 0;
  // The bounds are cut to whole pixels and not clamped to the picture, so the square has to lie
  // inside both bitmaps.
  for (int y = static_cast<int>(centre.y - half); y < static_cast<int>(centre.y + half); ++y) {
    for (int x = static_cast<int>(centre.x - half); x < static_cast<int>(centre.x + half); ++x) {
      // A pixel takes four values in a row, and only the first three are compared.
      for (int c = 0; c < 3; ++c)
        sum += std::abs(static_cast<int>(a.Row(y)[x * 4 + c]) - static_cast<int>(b.Row(y)[x * 4 + c]));
      count += 3;
    }
  }
  // The mean is taken per channel, not per pixel: if one channel changes by 60 everywhere and the
  // other two stay the same, the result is 20.
  return sum / count;
}

// The board drawn through the real window backend: a pawn in mid-hop, a stack, a joint and a kill,
// each saved as a picture to look at, and each where the board's squares say.
class BoardScreenshot : public ::testing::Test {
 protected:
  BoardScreenshot() {
    engine::World world;
    // The clock and the display go into the world before it is moved into the runtime. The fixture
    // keeps its own pointer to the clock so that Run can still advance it.
    world.clock = clock;
    world.display = testing_support::OffscreenWindow("board", kWindow);
    if (const char* assets = std::getenv("TUMBLEYARD_ASSETS")) world.assetsFolder = assets;
    runtime = std::make_unique<engine::Runtime>(std::move(world));
    scope = std::make_unique<engine::Runtime::Scope>(*runtime);
    engine::RegisterEngineTypes(runtime->Types());
    Kestrune::Tumbleyard::UI::RegisterBoardTypes(runtime->Types());
    host = std::make_unique<RecordingHost>(*runtime);
    // The host is in place before the scene with the pawns is loaded, and the component types are
    // registered before both.
    PawnHost::Register(*runtime, host.get());
    std::string error;
    EXPECT_TRUE(runtime->Local<engine::SceneLibrary>().LoadScene("Board", &error)) << error;
    Run(0.1);
  }
  ~BoardScreenshot() override { PawnHost::Register(*runtime, nullptr); }

  void Run(double seconds) {
    // Part of a frame counts as a whole one: 0.07 seconds is 4.2 frames and runs five.
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      clock->Advance(1.0 / 60);
      runtime->Frame();
    }
  }
  LudoPawnController& Pawn(const std::string& name) {
    return *runtime->FindObject(name)->GetComponent<LudoPawnController>();
  }
  // Where a square's centre is drawn, in window pixels.
  glm::vec2 OnScreen(const LudoPathObjectController& square) const {
    return square.Rect().Position() * runtime->PixelsPerUnit() + runtime->CanvasOrigin();
  }
  engine::gfx::Bitmap Shot(const std::string& name) {
    auto shot = engine::ui::UiSystem::Screenshot(*runtime);
    EXPECT_FALSE(shot.Empty());
    testing_support::KeepScreenshot(shot, name);
    return shot;
  }

  // Members are destroyed in reverse order, so the host goes first and the runtime outlives both
  // it and the scope. That is why the destructor body unregisters the host while both still exist.
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::Runtime::Scope> scope;
  std::unique_ptr<RecordingHost> host;
};

TEST_F(BoardScreenshot, HopStackJointAndKillShowWhereTheSquaresAre) {
  for (auto* pawn : runtime->FindObjectsOfType<LudoPawnController>()) pawn->Show();
  Run(0.1);
  // Taken after the pawns are shown but while they are still at their bases, so later differences
  // on a path square come from pawns that walked there.
  const auto empty = Shot("board");

  LudoPawnController& red = Pawn("red-0");
  red.moveBySteps(6, true, false, nullptr);
  // 1.045 seconds leaves the animated walk of six squares unfinished for the picture. The further
  // second below lets it end before the landing square is read.
  Run(0.325 * 3 + 0.07);
  Shot("pawn-mid-hop");
  Run(1);
  const auto& landing = *red.getCurrentLudoPathObjectController();

  // Three seats on one square: red's sixth is blue's 45th and green's 32nd.
  Pawn("blue-0").moveBySteps(45, false, false, nullptr);
  // A walk of n steps from the base ends on index n - 1, and the seats start 13 squares apart. Red
  // stands on 5, blue on 44 + 13 = 57 and green on 31 + 26 = 57, and 57 - 52 is 5 again.
  Pawn("green-0").moveBySteps(32, false, false, nullptr);
  Run(0.1);
  const auto stack = Shot("stack");
  EXPECT_EQ(landing.PawnCount(), 3u);
  // Difference works in pixels, so the half width of 20 canvas units is scaled first.
  const float half = 20 * runtime->PixelsPerUnit();
  EXPECT_GT(Difference(empty, stack, OnScreen(landing), half), 20) << "the pawns stand on their square";

  LudoPawnController& front = Pawn("yellow-0");
  LudoPawnController& back = Pawn("yellow-1");
  front.moveBySteps(3, false, false, nullptr);
  back.moveBySteps(3, false, false, nullptr);
  // The two pawns are walked to the same square before they are joined.
  front.CreatePawnJoint(back);
  LudoPawnController& chooser = Pawn("green-1");
  chooser.SetupAvailableMoves({6, 3});
  chooser.SetSelectable(true);
  chooser.ShowMoveSelectionUI();
  Run(0.4);
  const auto joint = Shot("joint-and-choice");
  EXPECT_GT(Difference(empty, joint, OnScreen(*front.getCurrentLudoPathObjectController()), half), 20);

  chooser.SetSelectable(false);
  chooser.HideMoveSelectionUI();
  Pawn("green-0").goToStartPosition(true, nullptr);
  // A short wait catches the pawn on its way home, and the next second lets it arrive.
  Run(0.15);
  Shot("kill");
  Run(1);
  Shot("after-kill");
  // Green has left the square, and red and blue remain.
  EXPECT_EQ(landing.PawnCount(), 2u);
}

// The other art of the match and the lobby on the lobby's backdrop: every critter in every seat
// colour, the six medals and the gold ring, each drawn where it was put.
TEST_F(BoardScreenshot, CrittersMedalsAndRingOnTheLobbyBackdrop) {
  // The constructor has loaded the board, which is replaced here by an empty scene. That scene
  // needs a screen object and canvas of its own.
  runtime->ReplaceScenes("Sheet");
  engine::GameObject& screen = runtime->CreateObject("Screen");
  screen.Rect().SetAnchors({0, 0}, {1, 1});
  screen.Rect().SetSizeDelta({0, 0});
  screen.AddComponent<engine::ui::Canvas>();
  auto place = [this, &screen](glm::vec2 at, glm::vec2 size) -> engine::GameObject& {
    engine::GameObject& object = runtime->CreateObject("Art", &screen);
    // With both anchors at zero, positions count from the screen's corner in canvas units. The
    // same point can therefore be converted to window pixels when the pictures are compared.
    object.Rect().SetAnchors({0, 0}, {0, 0});
    object.Rect().SetAnchoredPosition(at);
    object.Rect().SetSizeDelta(size);
    return object;
  };
  auto& backdrop = place({540, 960}, {1080, 1920}).AddComponent<engine::ui::Image>();
  backdrop.SetSprite(runtime->Local<engine::Resources>().Sprite("art/backgrounds/lobby"));
  Run(0.05);
  // The comparison picture holds the backdrop alone, so it has to be taken before the first figure
  // is placed.
  const auto bare = Shot("lobby-backdrop");

  std::vector<glm::vec2> drawn;
  auto figure = [&](const std::string& name, glm::vec2 at, glm::vec2 size, std::string_view animation) {
    auto& shown = place(at, size).AddComponent<engine::figure::Figure>();
    shown.SetData(runtime->Local<engine::Resources>().Figure(name));
    shown.Initialize(true);
    shown.State().SetAnimation(1, animation, true);
    drawn.push_back(at);
  };
  const char* critters[] = {"ladybird", "owl", "frog", "hedgehog"};
  const char* seats[] = {"red", "blue", "green", "yellow"};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // Rows choose the critter and columns the seat: row 2, column 3 is the yellow frog at (840,
      // 940).
      figure(std::string("figures/critters/") + critters[row] + "?seat=" + seats[column],
             {240 + 200 * column, 560 + 190 * row}, {150, 195}, LudoPawnController::ANIMATION_IDLE);
    }
  }
  const char* medals[] = {"seed", "sprout", "leaf", "bloom", "star", "crown"};
  for (int i = 0; i < 6; ++i)
    figure(std::string("figures/medals/") + medals[i], {140 + 160 * i, 1400}, {102, 114}, "animation");
  figure("figures/effects/highlight", {340, 1620}, {160, 160}, "animation");
  figure("figures/effects/xp", {740, 1620}, {200, 200}, "animation");
  // This drops the last entry, so the burst has to stay the last figure placed. 16 critters, six
  // medals and the ring remain to be checked.
  drawn.pop_back();  // the burst flies apart from its middle, which it leaves bare
  Run(0.3);
  const auto sheet = Shot("critters-medals-ring");
  const float half = 12 * runtime->PixelsPerUnit();
  for (glm::vec2 at : drawn) {
    EXPECT_GT(Difference(bare, sheet, at * runtime->PixelsPerUnit() + runtime->CanvasOrigin(), half), 10)
        << at.x << "," << at.y;
  }
}

}  // namespace
}  // namespace board_testing
