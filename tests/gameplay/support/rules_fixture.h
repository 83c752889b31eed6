/*
 * Lets a test place seats and ask the rules about them. The board reads seats_ through a callback,
 * so seats added after construction count without rebuilding anything.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "gameplay/board/position_board.h"
#include "gameplay/rules/match_view.h"
#include "gameplay/rules/move_rules.h"
#include "gameplay/support/memory_seat.h"
#include "support/test_device.h"

namespace gameplay_testing {

// Seats in memory on a board computed from their positions, for the rules of one variation.
class RulesFixture : public ::testing::Test {
 protected:
  // seats_ is declared before board_, and board_ before rules_, because each is used by the next.
  explicit RulesFixture(lg::GameType type = lg::GameType::Classic, std::uint8_t seats = 4)
      : scope_(device_.runtime()), board_(type, [this] { return seats_; }), rules_(type, seats, board_) {}

  // Ids start at 1 in order of adding. The returned reference stays valid as more seats are added,
  // since seats_ holds pointers.
  MemorySeat& Seat(lg::Corner corner, std::vector<std::int32_t> tokens, std::vector<std::int32_t> rolls = {}) {
    auto seat = std::make_shared<MemorySeat>(corner, std::move(tokens), std::move(rolls),
                                             static_cast<std::int32_t>(seats_.size()) + 1);
    seats_.push_back(seat);
    return *seat;
  }
  // Replaces the board first because the new rules are built on it; the seats stay.
  void UseRules(lg::GameType type, std::uint8_t seats = 4) {
    board_ = lg::PositionBoard(type, [this] { return seats_; });
    rules_ = lg::MoveRules(type, seats, board_);
  }
  lg::MatchView View() const { return lg::MatchView{rules_, seats_}; }

  testing_support::TestDevice device_;
  engine::Runtime::Scope scope_;
  std::vector<std::shared_ptr<lg::Player>> seats_;
  lg::PositionBoard board_;
  lg::MoveRules rules_;
};

}  // namespace gameplay_testing
