/*
 * Checks where rows, columns, grids and size fitters put their children, and when layouts run
 * again. Each test builds boxes under one canvas, steps the device, and compares places on the
 * canvas and local sizes with values worked out from padding, spacing and child sizes. Nothing is
 * drawn; positions are read straight from the rects. Changes made after a step show in the next
 * step or after a forced rebuild.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/ui_test_device.h"
#include "support/test_device.h"

namespace {

using engine::GameObject;
using ui_testing::Box;

// Layouts run without a display too: matches are played that way.
class LayoutTest : public ::testing::Test {
 protected:
  // Anchors at both corners with no extra size make the canvas fill the runtime's whole area.
  LayoutTest() {
    canvas.Rect().SetAnchors({0, 0}, {1, 1});
    canvas.Rect().SetSizeDelta({0, 0});
    canvas.AddComponent<engine::ui::Canvas>();
  }
  // All children start at the parent's top left corner, so any other place a test finds was set by
  // the layout.
  std::vector<GameObject*> Children(GameObject& parent, int count, glm::vec2 size = {100, 50}) {
    std::vector<GameObject*> made;
    made.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) made.push_back(&Box(parent, "c" + std::to_string(i), {0, 0}, size));
    return made;
  }
  static glm::vec2 TopLeft(const GameObject* object) { return object->Rect().WorldBounds().min; }
  static glm::vec2 SizeOf(const GameObject* object) { return object->Rect().LocalRect().size; }

  testing_support::TestDevice device;
  // Created through the device, so it must stay declared after it.
  GameObject& canvas = device.runtime().CreateObject("canvas");
};

TEST_F(LayoutTest, RowsAndColumnsPlaceTheirActiveChildrenInOrder) {
  auto& row = Box(canvas, "row", {0, 0}, {1000, 200});
  auto& rowLayout = row.AddComponent<engine::ui::RowLayout>();
  // The first two values are the left and top padding, as the first item's place at (20, 5) shows.
  rowLayout.SetPadding(20, 5, 0, 0);
  rowLayout.SetSpacing(10);
  auto items = Children(row, 4);
  items[2]->SetActive(false);
  auto& column = Box(canvas, "column", {0, 500}, {300, 1000});
  auto& columnLayout = column.AddComponent<engine::ui::ColumnLayout>();
  columnLayout.SetSpacing(10);
  columnLayout.SetAlignment(engine::ui::ChildAlignment::UpperCenter);
  auto cells = Children(column, 2);
  device.Step();
  // Items are 100 wide with 10 between: 20, then 20 + 110 = 130. The inactive third takes neither
  // room nor spacing, so the fourth comes at 240.
  EXPECT_EQ(TopLeft(items[0]), glm::vec2(20, 5));
  EXPECT_EQ(TopLeft(items[1]), glm::vec2(130, 5));
  EXPECT_EQ(TopLeft(items[3]), glm::vec2(240, 5));
  // Centred across the column: (300 - 100) / 2 = 100. The second cell follows at 500 + 50 + 10 =
  // 560.
  EXPECT_EQ(TopLeft(cells[0]), glm::vec2(100, 500));
  EXPECT_EQ(TopLeft(cells[1]), glm::vec2(100, 560));
  items[2]->SetActive(true);  // a change in the children lays them out again
  device.Step();
  // One more item and gap before it: 240 + 110.
  EXPECT_EQ(TopLeft(items[3]), glm::vec2(350, 5));
}

// A right-to-left reader sees every screen as its mirror image, rows running from the right, except
// what keeps its direction (the board): that stays put with all it holds.
TEST_F(LayoutTest, RightToLeftMirrorsPlacesButNotWhatKeepsItsDirection) {
  auto& card = Box(canvas, "card", {100, 50}, {300, 200});
  auto& badge = Box(card, "badge", {20, 10}, {40, 40});
  auto& row = Box(canvas, "row", {0, 400}, {1000, 100});
  row.AddComponent<engine::ui::RowLayout>().SetSpacing(10);
  auto items = Children(row, 2);
  auto& board = Box(canvas, "board", {100, 700}, {300, 300});
  board.Rect().SetKeepsDirection(true);
  auto& cell = Box(board, "cell", {20, 10}, {40, 40});
  device.Step();
  const glm::vec2 cellBefore = TopLeft(&cell);

  device.runtime().SetRightToLeft(true);
  device.Step();
  const float width = device.runtime().CanvasSize().x;
  // The card's right edge was at 100 + 300 = 400, and that distance now counts from the right side
  // of the canvas.
  EXPECT_EQ(TopLeft(&card), glm::vec2(width - 400, 50));
  // Within the 300 wide card the badge goes from 20 to 300 - 20 - 40 = 240. Only x is mirrored; y
  // stays 50 + 10.
  EXPECT_EQ(TopLeft(&badge), glm::vec2(width - 400 + 240, 60)) << "inside the card too, from its right edge";
  EXPECT_EQ(TopLeft(items[0]).x, width - 100) << "the first of a row comes first from the right";
  // 100 for the first item, 10 for the gap and 100 for its own width.
  EXPECT_EQ(TopLeft(items[1]).x, width - 210);
  EXPECT_EQ(TopLeft(&board), glm::vec2(100, 700));
  // The cell has no flag of its own; it stays because its parent keeps its direction.
  EXPECT_EQ(TopLeft(&cell), cellBefore);

  // Moving an object to a place on the canvas lands it there, mirrored or not.
  badge.Rect().SetPosition({700, 300});
  EXPECT_EQ(badge.Rect().Position(), glm::vec2(700, 300));
  device.runtime().SetRightToLeft(false);
  device.Step();
  // Switching back must restore the original place, so mirroring may not overwrite what was set.
  EXPECT_EQ(TopLeft(&card), glm::vec2(100, 50));
}

TEST_F(LayoutTest, ControlledChildrenTakeTheirPreferredSizeAndShareWhatIsLeft) {
  auto& row = Box(canvas, "row", {0, 0}, {400, 100});
  auto& layout = row.AddComponent<engine::ui::RowLayout>();
  auto items = Children(row, 2);
  layout.SetChildControl(true, true);
  layout.SetChildExpand(true, true);
  device.Step();
  // Two children share the 400 units equally, 200 each, and stretch to the row's full height of
  // 100 from their own 50.
  EXPECT_EQ(SizeOf(items[0]), glm::vec2(200, 100));
  EXPECT_EQ(TopLeft(items[1]), glm::vec2(200, 0));
}

TEST_F(LayoutTest, AGridFillsRowsOfFixedCells) {
  auto& grid = Box(canvas, "grid", {0, 0}, {1000, 1000});
  auto& layout = grid.AddComponent<engine::ui::GridLayout>();
  layout.SetCellSize({100, 100});
  layout.SetSpacing({10, 10});
  layout.SetConstraint(engine::ui::GridConstraint::FixedColumnCount, 2);
  // Made 7 x 7 so that the size check below can only pass if the grid imposes its cell size.
  auto cells = Children(grid, 5, {7, 7});
  device.Step();
  // Cells repeat every 100 + 10 units, and the fifth starts a third row.
  const glm::vec2 expected[] = {{0, 0}, {110, 0}, {0, 110}, {110, 110}, {0, 220}};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TopLeft(cells[static_cast<std::size_t>(i)]), expected[i]) << i;
  EXPECT_EQ(SizeOf(cells[0]), glm::vec2(100, 100));
  // Two columns need 2 * 100 + 10 = 210, three rows 3 * 100 + 2 * 10 = 320.
  EXPECT_EQ(layout.PreferredSize(), glm::vec2(210, 320));
  layout.SetConstraint(engine::ui::GridConstraint::Flexible, 0);  // as many columns as fit: nine
  device.Step();
  // Nine columns take 9 * 100 + 8 * 10 = 980 of 1000 and a tenth would not fit, so the fifth cell
  // stays in the first row at 4 * 110.
  EXPECT_EQ(TopLeft(cells[4]), glm::vec2(440, 0));
}

TEST_F(LayoutTest, AFitterSizesAListToItsItemsAndARebuildDoesItAtOnce) {
  auto& list = Box(canvas, "list", {0, 0}, {300, 10});
  auto& layout = list.AddComponent<engine::ui::ColumnLayout>();
  layout.SetSpacing(10);
  layout.SetPadding(0, 20, 0, 20);
  // Only the height follows the content; the width keeps its 300.
  list.AddComponent<engine::ui::ContentSizeFitter>().SetFit(engine::ui::FitMode::Unconstrained,
                                                            engine::ui::FitMode::PreferredSize);
  Children(list, 3);
  device.Step();
  // Padding of 20 above and below, three items and two gaps: 210, replacing the initial height of
  // 10.
  EXPECT_EQ(SizeOf(&list), glm::vec2(300, 40 + 3 * 50 + 2 * 10));
  Box(list, "late", {0, 0}, {100, 50});
  // No frame is stepped after this, so both the list's size and the new item's place must be right
  // on return.
  engine::ui::ForceRebuildLayout(list);
  EXPECT_EQ(SizeOf(&list), glm::vec2(300, 40 + 4 * 50 + 3 * 10));
  // Below the top padding and three items of 50 + 10 each: 20 + 180 = 200.
  EXPECT_EQ(TopLeft(list.Find("late")), glm::vec2(0, 20 + 3 * 60));
}

TEST_F(LayoutTest, ALabelWithAFitterTakesTheSizeOfItsText) {
  auto& object = Box(canvas, "label", {0, 0}, {10, 10});
  auto& label = object.AddComponent<engine::ui::Label>();
  label.SetWrap(false);
  object.AddComponent<engine::ui::ContentSizeFitter>().SetFit(engine::ui::FitMode::PreferredSize,
                                                              engine::ui::FitMode::PreferredSize);
  label.SetText("Go");
  device.Step();
  glm::vec2 small = SizeOf(&object);
  // The box began 10 high, so this shows the fitter has replaced its size.
  EXPECT_GT(small.y, 30);
  label.SetText("Go on, roll the die");
  device.Step();
  // The fitter must also notice new text after its first run, not only measure once.
  EXPECT_GT(SizeOf(&object).x, small.x * 3);
}

// A layout is not asked again while nothing below it and nothing of its own place changed, so each
// kind of change must still reach it: deep in its subtree, a component switched on, a parent resized.
TEST_F(LayoutTest, ALayoutRunsAgainForChangesDeepBelowItAndFromAbove) {
  auto& frame = Box(canvas, "frame", {0, 0}, {1000, 200});
  auto& row = Box(frame, "row", {0, 0}, {0, 0});
  // Stretches the row over its frame, so resizing the frame resizes the row without touching the
  // row itself.
  row.Rect().SetAnchors({0, 0}, {1, 1});
  auto& layout = row.AddComponent<engine::ui::RowLayout>();
  layout.SetChildControl(true, false);
  layout.SetAlignment(engine::ui::ChildAlignment::UpperRight);
  auto& card = Box(row, "card", {0, 0}, {100, 50});
  // Makes the card's preferred width come from the leaf, which is how a change two levels down can
  // reach the row.
  card.AddComponent<engine::ui::ColumnLayout>();
  auto& leaf = Box(card, "leaf", {0, 0}, {100, 50});
  auto& tagged = Box(row, "tagged", {0, 0}, {100, 50});
  auto& element = tagged.AddComponent<engine::ui::LayoutElement>();
  element.preferredWidth = 300;
  // While it is off, its width of 300 does not count and the object takes its own 100.
  element.SetEnabled(false);
  Box(row, "last", {0, 0}, {100, 50});
  device.Step();
  // Three children of 100 against the right edge: 1000 - 300.
  EXPECT_EQ(TopLeft(&card).x, 700);

  struct Case {
    const char* change;
    std::function<void()> apply;
    float cardLeft;  // the children end at the row's right edge
  };
  // The cases build on each other and must keep their order. The children's widths add up to 250 +
  // 100 + 100 = 450, then 250 + 300 + 100 = 650, so the card starts at 1000 - 450 = 550 and 1000 -
  // 650 = 350. With the frame at 800 it starts at 800 - 650 = 150.
  const Case cases[] = {
      {"a grandchild widened",
       [&] {
         leaf.Rect().SetSizeDelta({250, 50});
       },
       550},
      // Switching a component on draws nothing by itself: the frame is drawn for a change outside the row.
      {"a child's layout element switched on",
       [&] {
         element.SetEnabled(true);
         frame.Touch();
       },
       350},
      {"the row's parent narrowed",
       [&] {
         frame.Rect().SetSizeDelta({800, 200});
       },
       150},
  };
  for (const Case& c : cases) {
    c.apply();
    device.Step();
    EXPECT_EQ(TopLeft(&card).x, c.cardLeft) << c.change;
  }
}

}  // namespace
