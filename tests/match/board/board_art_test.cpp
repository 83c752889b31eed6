/*
 * Builds a list of figure names with the animations expected on each, then loads them one after
 * another from the runtime's Resources and looks the animations up. The list holds 4 critters
 * times 4 seats, six medals and two effects, so 24 figures. A new figure needs only another entry,
 * since the checking loop knows nothing of what it checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/figure/figure_data.h"
#include "match/board/ludo_pawn_controller.h"
#include "support/test_device.h"

namespace {

using Kestrune::Tumbleyard::UI::LudoPawnController;

// Every figure the match shows, with the animations that the pawns, seats and lobby play on it.
TEST(BoardArtTest, EveryFigureHasTheAnimationsPlayedOnIt) {
  testing_support::TestDevice device;
  auto& resources = device.runtime().Local<engine::Resources>();
  struct Case {
    std::string figure;
    std::vector<std::string_view> animations;
  };
  std::vector<Case> cases;
  for (const char* critter : {"ladybird", "owl", "frog", "hedgehog"}) {
    for (const char* seat : {"red", "blue", "green", "yellow"}) {
      cases.push_back({std::string("figures/critters/") + critter + "?seat=" + seat,
                       {LudoPawnController::ANIMATION_IDLE, LudoPawnController::ANIMATION_MOVE,
                        LudoPawnController::ANIMATION_DIE, LudoPawnController::ANIMATION_REVIVEE}});
    }
  }
  for (const char* medal : {"seed", "sprout", "leaf", "bloom", "star", "crown"}) {
    cases.push_back({std::string("figures/medals/") + medal, {"animation"}});
  }
  cases.push_back({"figures/effects/highlight", {"animation"}});
  cases.push_back({"figures/effects/xp", {"animation"}});
  for (const Case& c : cases) {
    std::string reason;
    auto figure = resources.Figure(c.figure, &reason);
    // A figure that fails to load ends the whole test, because the lookups below dereference it. A
    // found animation of zero length only records a failure, and the loop goes on.
    ASSERT_TRUE(figure) << reason;
    for (std::string_view animation : c.animations) {
      const auto* found = figure->FindAnimation(animation);
      ASSERT_NE(found, nullptr) << c.figure << " lacks " << animation;
      EXPECT_GT(found->duration, 0) << c.figure << " " << animation;
    }
  }
}

}  // namespace
