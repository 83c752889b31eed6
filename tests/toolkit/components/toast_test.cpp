/*
 * Checks the toast message and the back button handling that uses it. Toast is static: MakeText
 * shows a text, frames of simulated time end it, and each step draws it as an immediate-mode box
 * that the tests read back. The back button tests press the key through a UI device and follow the
 * click count, the toast and the resulting quit or scene load.
 */
#include "toolkit/components/toast.h"

#include <gtest/gtest.h>

#include "engine/imgui/immediate_gui.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/ui_test_device.h"
#include "toolkit/components/back_button_manager.h"
#include "toolkit/corbel.h"
#include "toolkit/toolkit_device.h"

namespace {

using CorbelEngine::BackButtonManager;
using CorbelEngine::Toast;

class ToastTest : public testing::Test {
 protected:
  const std::vector<engine::imgui::GuiBox>& Boxes() {
    return engine::imgui::ImmediateGui::Of(device.runtime()).Boxes();
  }
  toolkit_testing::ToolkitDevice device;
};

TEST_F(ToastTest, AnEarlierMessagesEndAlsoHidesALaterOne) {
  Toast::MakeText("first");
  device.Run(1, 0.1);
  Toast::MakeText("second");
  device.Run(1.5, 0.1);
  // At 2.5 seconds the second text is up. At 3.1 seconds the end of the first message clears it,
  // though it has been shown for just 2.1 seconds, and its own end later changes nothing.
  EXPECT_TRUE(Toast::IsVisible());
  EXPECT_EQ(Toast::Text(), "second");
  device.Run(0.6, 0.1);
  EXPECT_FALSE(Toast::IsVisible());
  EXPECT_EQ(Toast::Text(), "");
  device.Run(1.5, 0.1);
  EXPECT_FALSE(Toast::IsVisible());
}

TEST_F(ToastTest, TheBoxIsDrawnInTheSkinStyleAtItsPlace) {
  // The odd width shows the rounding: 1081 / 2 is cut to 540 before half the box width is taken
  // off.
  device.runtime().SetHeadlessCanvas({1081, 1920});
  Toast::MakeText("Saved", Toast::Position::Center);
  device.Step();
  ASSERT_EQ(Boxes().size(), 1U);
  const engine::imgui::GuiBox& box = Boxes()[0];
  EXPECT_EQ(box.text, "Saved");
  EXPECT_EQ(box.style.fontSize, 18);
  EXPECT_EQ(box.style.alignment, engine::imgui::TextAnchor::MiddleCenter);
  EXPECT_FLOAT_EQ(box.rect.x, 540 - box.rect.width / 2);
  EXPECT_FLOAT_EQ(box.rect.y, 960 - box.rect.height / 2);
  // The size is also checked on the skin's box style, not just on the box that was drawn.
  EXPECT_EQ(engine::imgui::ImmediateGui::Of(device.runtime()).SkinBox()->fontSize, 18);
  Toast::Dispose();
  // Boxes() reflects the latest step, so a frame has to pass before the removed toast is gone from
  // it.
  device.Step();
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ToastTest, ACustomStyleIsUsedAsItIs) {
  auto custom = std::make_shared<engine::imgui::GuiStyle>();
  custom->fontSize = 40;
  Toast::SetStyle(custom);
  Toast::MakeText("Hi");
  device.Step();
  ASSERT_EQ(Boxes().size(), 1U);
  // The size of 18 used with the skin style is not forced onto a custom one.
  EXPECT_EQ(Boxes()[0].style.fontSize, 40);
}

TEST(ToastPlacementTest, NinePlacesOnTheScreen) {
  const glm::ivec2 screen{1081, 1920};
  const glm::vec2 box{200, 50};
  // y grows downwards from the top left. The centre gives 540 - 100 = 440 and 960 - 25 = 935; the
  // bottom edge gives 1920 - 50 = 1870 and the right edge 1081 - 200 = 881.
  EXPECT_EQ(Toast::Place(Toast::Position::Center, screen, box), (engine::gfx::Rect{440, 935, 200, 50}));
  EXPECT_EQ(Toast::Place(Toast::Position::BottomCenter, screen, box), (engine::gfx::Rect{440, 1870, 200, 50}));
  EXPECT_EQ(Toast::Place(Toast::Position::TopRight, screen, box), (engine::gfx::Rect{881, 0, 200, 50}));
  EXPECT_EQ(Toast::Place(Toast::Position::CenterLeft, screen, box), (engine::gfx::Rect{0, 935, 200, 50}));
}

class BackButtonTest : public testing::Test {
 protected:
  BackButtonTest() : scope(device.runtime()) { CorbelEngine::EditorHost::Current().isEditor = true; }
  void PressBack() {
    device.Queue(engine::KeyDown{engine::Key::Back});
    device.Step(0.1);
  }
  // device must stay declared before scope, because members are built in that order and scope is
  // made from its runtime.
  ui_testing::UiDevice device;
  engine::Runtime::Scope scope;
};

TEST_F(BackButtonTest, TheExitActionQuitsOnTheSecondPressOfAWindow) {
  BackButtonManager::SetActionExit("ignored");
  PressBack();
  EXPECT_TRUE(Toast::IsVisible());
  // The text passed to SetActionExit does not appear; the exit action shows its own message.
  EXPECT_EQ(Toast::Text(), "Press again to Quit !");
  PressBack();
  EXPECT_TRUE(device.runtime().QuitRequested());
}

TEST_F(BackButtonTest, APressInANewWindowCountsAsTheFirst) {
  BackButtonManager::SetActionExit("");
  PressBack();
  // Five seconds of frames let the window of the first press run out, so the next press counts as
  // 1 again and does not quit.
  for (int i = 0; i < 50; ++i) device.Step(0.1);
  PressBack();
  EXPECT_EQ(BackButtonManager::GetClickCount(), 1);
  EXPECT_FALSE(device.runtime().QuitRequested());
}

TEST_F(BackButtonTest, TheLoadLevelActionLoadsOnTheSecondPressAndHidesTheToast) {
  device.runtime().Local<engine::SceneLibrary>().Register("Menu",
                                                          [](engine::Runtime& r) { r.CreateObject("MenuMarker"); });
  BackButtonManager::SetActionLoadLevel("Menu", "Back again to leave");
  PressBack();
  EXPECT_EQ(Toast::Text(), "Back again to leave");
  PressBack();
  // The second press resets the count and hides the toast in the same frame. The scene itself
  // appears on the next step.
  EXPECT_EQ(BackButtonManager::GetClickCount(), 0);
  EXPECT_FALSE(Toast::IsVisible());
  device.Step(0.1);
  EXPECT_NE(device.runtime().FindObject("MenuMarker"), nullptr);
}

TEST_F(BackButtonTest, APressWithoutAnActionOnlyCounts) {
  // No action is set here, so the manager has to be created by hand before it can count presses.
  BackButtonManager::Instance();
  PressBack();
  PressBack();
  EXPECT_EQ(BackButtonManager::GetClickCount(), 2);
}

}  // namespace
