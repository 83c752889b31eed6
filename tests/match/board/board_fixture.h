#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "match/board/ludo_board.h"
#include "match/board/ludo_path_object_controller.h"
#include "match/board/ludo_pawn_controller.h"
#include "match/board/pawn_host.h"
#include "support/test_device.h"

namespace board_testing {

using Kestrune::Tumbleyard::UI::BoardCell;
using Kestrune::Tumbleyard::UI::BoardCorner;
using Kestrune::Tumbleyard::UI::LudoBoard;
using Kestrune::Tumbleyard::UI::LudoPathObjectController;
using Kestrune::Tumbleyard::UI::LudoPawnController;
using Kestrune::Tumbleyard::UI::PawnHost;

// What the match screen and the application would give the pawns: the die faces of the kit, a
// blocker object, sounds written down, and one character with looks of its own.
class RecordingHost final : public PawnHost {
 public:
  explicit RecordingHost(engine::Runtime& runtime);
  void PlaySound(std::string_view key) override { sounds.emplace_back(key); }
  engine::SpriteRef DiceFace(int value) override;
  engine::GameObject* MoveSelectionInputBlocker() override { return blocker.Get(); }
  std::shared_ptr<const engine::figure::FigureData> CharacterFigure(short character, int colourIndex) override;

  static constexpr short kKnownCharacter = 7;
  engine::Runtime& runtime;
  engine::Handle<engine::GameObject> blocker;
  std::vector<std::string> sounds;
};

// Stands for the seat widget that owns a pawn.
class FakeSeat final : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "FakeSeat";
  static void Describe(engine::TypeBuilder<FakeSeat>& /*type*/) {}
};

// The real board template on a canvas, on a device with a manual clock.
class BoardTest : public ::testing::Test {
 protected:
  BoardTest();
  ~BoardTest() override;

  LudoPawnController& Pawn(const std::string& name) const;
  LudoPathObjectController& Cell(BoardCell cell) const;
  LudoPathObjectController& PathCell(const LudoPawnController& pawn, int index) const;
  glm::vec2 Spot(const LudoPawnController& pawn) const { return pawn.Rect().AnchoredPosition(); }
  // Walks and waits until the pawn has arrived; false when it never did.
  bool WalkAndWait(LudoPawnController& pawn, int steps, bool circular = false, double limit = 5);
  void Run(double seconds) { device.Run(seconds); }

  testing_support::TestDevice device;
  engine::Runtime& runtime = device.runtime();
  engine::Runtime::Scope scope{runtime};
  std::unique_ptr<RecordingHost> host;
  engine::GameObject* board = nullptr;
  LudoBoard* squares = nullptr;
};

}  // namespace board_testing
