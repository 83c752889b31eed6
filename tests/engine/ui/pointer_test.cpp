/*
 * Sends taps and drags through the device and checks which button, toggle or slider responds.
 * Buttons made by the fixture append their name to a shared list of clicks, so a test can compare
 * who was hit and in what order. Targets are placed and a frame is stepped before the first touch.
 * Coordinates are canvas units, with a child's place counted from its parent's corner.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list_probe.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_test_device.h"

namespace {

using engine::ui::Button;
using engine::ui::Image;
using ui_testing::Box;

class PointerTest : public ::testing::Test {
 protected:
  // A button with plain art that counts its clicks under its name.
  Button& MakeButton(engine::GameObject& parent, const std::string& name, glm::vec2 topLeft, glm::vec2 size) {
    auto& object = Box(parent, name, topLeft, size);
    object.AddComponent<Image>();
    auto& button = object.AddComponent<Button>();
    // The name is copied into the callback, which runs at later taps, when the caller's string may
    // be gone.
    subscriptions.push_back(button.OnClick().Subscribe([this, name] { clicks.push_back(name); }));
    return button;
  }
  // Clears the list first, so the result holds the clicks of this tap alone.
  std::vector<std::string> TapAt(glm::vec2 at) {
    clicks.clear();
    device.Tap(at);
    return clicks;
  }
  ui_testing::UiDevice device;
  engine::GameObject& canvas = device.MakeCanvas();
  std::vector<std::string> clicks;
  // Declared last, so it is destroyed before the list and the device its callbacks refer to.
  std::vector<engine::Subscription> subscriptions;
};

using Clicks = std::vector<std::string>;

TEST_F(PointerTest, ATapOnAButtonClicksItAndATapThatLeavesItDoesNot) {
  MakeButton(canvas, "play", {100, 100}, {300, 150});
  device.Step();
  EXPECT_EQ(TapAt({200, 150}), Clicks{"play"});
  EXPECT_EQ(TapAt({600, 150}), Clicks{});
  clicks.clear();
  // Pressed on the button but released far away. The step in between lets the press be handled
  // before the finger moves.
  device.Down({200, 150});
  device.Step();
  device.MoveTo({900, 900});
  device.Up({900, 900});
  device.Step();
  EXPECT_EQ(clicks, Clicks{});
}

TEST_F(PointerTest, WhereButtonsOverlapTheNearerOneWins) {
  MakeButton(canvas, "back", {100, 100}, {300, 300});
  MakeButton(canvas, "front", {250, 250}, {300, 300});
  device.Step();
  // (300, 300) lies on both buttons, and the one added later is nearer. (150, 150) lies only on
  // the first.
  EXPECT_EQ(TapAt({300, 300}), Clicks{"front"});
  EXPECT_EQ(TapAt({150, 150}), Clicks{"back"});
}

TEST_F(PointerTest, SmallArtTakesTapsWithinTheMinimumHitArea) {
  // Plain art behind does not stop the margin; a button really touched does.
  Box(canvas, "backdrop", {0, 0}, {1080, 1920}).AddComponent<Image>();
  MakeButton(canvas, "dot", {500, 500}, {10, 10});
  MakeButton(canvas, "wide", {540, 600}, {300, 100});
  device.Step();
  // The dot's centre is at (505, 505) and its art reaches just 5 units from there. A tap 49 units
  // away still counts and one 60 away does not, so the edge of the hit area lies between the two.
  EXPECT_EQ(TapAt({505 + 49, 505}), Clicks{"dot"});
  EXPECT_EQ(TapAt({505, 505 - 49}), Clicks{"dot"});
  EXPECT_EQ(TapAt({505 + 60, 505}), Clicks{});
  EXPECT_EQ(TapAt({545, 605}), Clicks{"wide"});  // within the dot's margin, on the wide button's art
}

TEST_F(PointerTest, OfTwoMarginsTheArtClosestToTheFingerWins) {
  MakeButton(canvas, "left", {500, 500}, {10, 10});
  MakeButton(canvas, "right", {560, 500}, {10, 10});
  device.Step();
  // Both taps are 15 units from one centre and 45 from the other, so they fall within both
  // margins. What decides is the distance to the art: 10 units against 40.
  EXPECT_EQ(TapAt({520, 505}), Clicks{"left"});
  EXPECT_EQ(TapAt({550, 505}), Clicks{"right"});
}

TEST_F(PointerTest, GroupsDisableOrLetTapsThrough) {
  MakeButton(canvas, "under", {100, 100}, {300, 300});
  auto& panel = Box(canvas, "panel", {0, 0}, {1080, 1920});
  auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
  MakeButton(panel, "over", {100, 100}, {300, 300});
  device.Step();
  EXPECT_EQ(TapAt({200, 200}), Clicks{"over"});
  group.SetInteractable(false);
  // A group that is not interactable still stops the tap, so nothing below it gets a click.
  EXPECT_EQ(TapAt({200, 200}), Clicks{});
  group.SetBlocksRaycasts(false);
  // Once the group no longer blocks, the same tap passes through to the button beneath.
  EXPECT_EQ(TapAt({200, 200}), Clicks{"under"});
  auto& button = *canvas.Find("under")->GetComponent<Button>();
  button.SetInteractable(false);
  // The button's own switch works without any group.
  EXPECT_EQ(TapAt({200, 200}), Clicks{});
}

TEST_F(PointerTest, AHeldButtonsContentSinksAndItsArtStays) {
  Button& button = MakeButton(canvas, "play", {100, 100}, {300, 150});
  auto& face = Box(button.Owner(), "face", {50, 50}, {100, 20}).AddComponent<Image>();
  // Red sets the face apart from the button's white art, so each can be found by colour in the
  // same draw list.
  face.SetColor({1, 0, 0, 1});
  device.Step();
  auto shownAt = [&](engine::gfx::Color color) {
    // Reads the last frame drawn, so a step is needed after each press or release; a colour that
    // was not drawn makes BoundsOf() throw.
    return ui_testing::BoundsOf(ui_testing::Triangles(*device.display().last, color)).min;
  };
  device.Down({200, 150});
  device.Step();
  EXPECT_TRUE(button.Pressed());
  // At rest the face is at 100 + 50 = 150 each way; while held it is drawn 8 units lower.
  EXPECT_EQ(shownAt({1, 0, 0, 1}), glm::vec2(150, 158));
  EXPECT_EQ(shownAt(engine::gfx::Color::White()), glm::vec2(100, 100));
  device.Up({200, 150});
  device.Step();
  EXPECT_EQ(shownAt({1, 0, 0, 1}), glm::vec2(150, 150));
}

TEST_F(PointerTest, ToggleGroupKeepsOneOn) {
  auto& group = Box(canvas, "group", {0, 0}, {1, 1}).AddComponent<engine::ui::ToggleGroup>();
  std::vector<engine::ui::Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    auto& object = Box(canvas, "t" + std::to_string(i), {100.0f + 200.0f * static_cast<float>(i), 100}, {150, 150});
    object.AddComponent<Image>();
    auto& tick = Box(object, "tick", {0, 0}, {50, 50}).AddComponent<Image>();
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    toggle.SetTick(&tick);
    // Membership comes from this call, not from the hierarchy: the toggles are siblings of the
    // group, not its children.
    toggle.SetGroup(&group);
    subscriptions.push_back(toggle.OnValueChanged().Subscribe(
        [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); }));
    toggles.push_back(&toggle);
  }
  toggles[0]->SetIsOn(true);
  device.Step();
  // The toggles start at x = 100, 300 and 500 and are 150 wide, so this is the centre of the
  // second.
  device.Tap({375, 175});
  // Setting a toggle from code notifies too. In the switch the old toggle reports off before the
  // new one reports on.
  EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+"}));
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[1]->IsOn());
  EXPECT_FALSE(toggles[0]->Tick()->Enabled());
  EXPECT_TRUE(toggles[1]->Tick()->Enabled());
  device.Tap({375, 175});  // the one on stays on
  EXPECT_TRUE(toggles[1]->IsOn());
  group.SetAllowSwitchOff(true);
  device.Tap({375, 175});
  // With switching off allowed, a tap on the toggle that is on leaves the group with none.
  EXPECT_FALSE(group.AnyTogglesOn());
  toggles[2]->SetIsOn(true);
  group.SetAllTogglesOff();
  EXPECT_TRUE(group.ActiveToggles().empty());
}

TEST_F(PointerTest, ASliderFollowsTheFingerInWholeSteps) {
  auto& object = Box(canvas, "slider", {40, 500}, {1000, 60});
  object.AddComponent<Image>();
  auto& area = Box(object, "area", {0, 0}, {1000, 60});
  auto& fill = Box(area, "fill", {0, 0}, {0, 0});
  // With no size of its own, the fill gets its width purely from the anchors the slider sets.
  fill.Rect().SetSizeDelta({0, 0});
  auto& slider = object.AddComponent<engine::ui::Slider>();
  slider.SetRange(0, 10);
  slider.SetWholeNumbers(true);
  slider.SetFillRect(&fill);
  std::vector<float> values;
  subscriptions.push_back(slider.OnValueChanged().Subscribe([&](float value) { values.push_back(value); }));
  device.Step();
  // The track starts at 40 and is 1000 long, so one step is 100 units. The drag goes from 100 /
  // 100 = 1 to 530 / 100 = 5.3, which rounds to 5.
  device.Drag({40 + 100, 530}, {40 + 530, 530}, 3);
  EXPECT_FLOAT_EQ(slider.Value(), 5);
  EXPECT_EQ(values.front(), 1);
  EXPECT_EQ(values.back(), 5);
  // Follows the rounded value, 5 of 10, not the finger at 0.53.
  EXPECT_FLOAT_EQ(fill.Rect().AnchorMax().x, 0.5f);
  device.Drag({540, 530}, {2000, 530}, 2);  // past the end: clamped
  EXPECT_FLOAT_EQ(slider.Value(), 10);
  EXPECT_FLOAT_EQ(fill.Rect().LocalRect().size.x, 1000);
}

TEST_F(PointerTest, ASliderWithARingFillSetsItsAmount) {
  auto& object = Box(canvas, "ring", {0, 0}, {200, 200});
  auto& fill = Box(object, "fill", {0, 0}, {200, 200});
  auto& ring = fill.AddComponent<Image>();
  ring.SetType(engine::ui::ImageType::Filled);
  auto& slider = object.AddComponent<engine::ui::Slider>();
  slider.SetFillRect(&fill);
  slider.SetValue(0.25f);
  // No frame is stepped, so the amount must change as soon as the value is set.
  EXPECT_FLOAT_EQ(ring.FillAmount(), 0.25f);
}

}  // namespace
