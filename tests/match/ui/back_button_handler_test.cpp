/*
 * Checks which screen receives the back key and how the handler keeps its list of screens. Showing
 * a screen puts it on the list, hiding it takes it off, and the key goes to the screen at the end.
 * Some tests go through Show and Hide, others change the list directly to reach orders with
 * duplicates. The probe screens count their back presses, and the recording shell tells whether
 * the close sound was asked for.
 */
#include "match/ui/back_button_handler.h"

#include <vector>

#include <gtest/gtest.h>

#include "match/support/screen_device.h"
#include "match/ui/probe_screen.h"

namespace {

using Kestrune::Tumbleyard::UI::BackButtonHandler;
using match_testing::ProbeScreen;

using BackButtonHandlerTest = match_testing::ScreenTest;

TEST_F(BackButtonHandlerTest, WithNoScreenShownTheKeyDoesNothingAndMakesNoSound) {
  EXPECT_FALSE(BackButtonHandler::ProcessBackKey());
  EXPECT_TRUE(shell.sounds.empty());
}

TEST_F(BackButtonHandlerTest, TheLastShownScreenTakesTheKeyWithTheCloseSound) {
  engine::GameObject& canvas = MakeCanvas();
  ProbeScreen& first = ProbeScreen::Make(canvas);
  ProbeScreen& second = ProbeScreen::Make(canvas);
  first.Show();
  second.Show();
  EXPECT_TRUE(BackButtonHandler::ProcessBackKey());
  EXPECT_EQ(second.backPresses, 1);
  EXPECT_EQ(first.backPresses, 0);
  ASSERT_EQ(shell.sounds.size(), 1U);
  EXPECT_EQ(shell.sounds[0], (std::pair<std::string, bool>{"close", false}));

  // Hiding the top screen uncovers the one below, which takes the next key without being shown
  // again.
  second.Hide();
  EXPECT_TRUE(BackButtonHandler::ProcessBackKey());
  EXPECT_EQ(first.backPresses, 1);
}

TEST_F(BackButtonHandlerTest, PopRemovesTheFirstOccurrenceOnly) {
  engine::GameObject& canvas = MakeCanvas();
  ProbeScreen& a = ProbeScreen::Make(canvas);
  ProbeScreen& b = ProbeScreen::Make(canvas);
  BackButtonHandler::PushToBackButtonStack(&a);
  BackButtonHandler::PushToBackButtonStack(&b);
  BackButtonHandler::PushToBackButtonStack(&a);
  // Turns a, b, a into b, a: the entry nearest the bottom goes and the later one keeps its place
  // on top. The null that follows changes nothing.
  BackButtonHandler::PopFromBackButtonStack(&a);
  BackButtonHandler::PopFromBackButtonStack(nullptr);
  const auto& list = BackButtonHandler::WidgetList();
  ASSERT_EQ(list.size(), 2U);
  EXPECT_EQ(list[0].Get(), &b);
  EXPECT_EQ(list[1].Get(), &a);
}

TEST_F(BackButtonHandlerTest, RaiseMovesTheLastEntryToTheTopAndLeavesAbsentScreensOut) {
  engine::GameObject& canvas = MakeCanvas();
  ProbeScreen& a = ProbeScreen::Make(canvas);
  ProbeScreen& b = ProbeScreen::Make(canvas);
  ProbeScreen& absent = ProbeScreen::Make(canvas);
  BackButtonHandler::PushToBackButtonStack(&a);
  BackButtonHandler::PushToBackButtonStack(&b);
  BackButtonHandler::PushToBackButtonStack(&a);
  BackButtonHandler::PushToBackButtonStack(&b);
  // Of a, b, a, b the later a, at index 2, moves to the end, which gives a, b, b, a; the number of
  // entries stays the same. A screen that is not on the list is not added by being raised, and
  // null is ignored.
  BackButtonHandler::RaiseOnBackButtonStack(&a);
  BackButtonHandler::RaiseOnBackButtonStack(&absent);
  BackButtonHandler::RaiseOnBackButtonStack(nullptr);
  std::vector<const Kestrune::Tumbleyard::UI::UIBase*> order;
  for (const auto& entry : BackButtonHandler::WidgetList()) order.push_back(entry.Get());
  EXPECT_EQ(order, (std::vector<const Kestrune::Tumbleyard::UI::UIBase*>{&a, &b, &b, &a}));
}

TEST_F(BackButtonHandlerTest, AScreenDestroyedWhileShownIsPassedOver) {
  engine::GameObject& canvas = MakeCanvas();
  ProbeScreen& kept = ProbeScreen::Make(canvas);
  ProbeScreen& gone = ProbeScreen::Make(canvas);
  kept.Show();
  gone.Show();
  // Destroys the top screen without hiding it first. The key must neither reach the dead screen
  // nor be used up by its entry, but go on to the next living one.
  runtime().DestroyImmediate(gone.Owner());
  EXPECT_TRUE(BackButtonHandler::ProcessBackKey());
  EXPECT_EQ(kept.backPresses, 1);
}

}  // namespace
