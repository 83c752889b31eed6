/*
 * Tests how text from a scene becomes calls on components. A binding such as
 * #target:Recorder.Count(3) is parsed into a callback, which is then invoked directly, through a
 * widget or by a tap, and the Recorder's list of calls shows what arrived. The fixture supplies a
 * canvas with a button, a target that has a Recorder and another object without one. Beyond plain
 * calls the tests cover error messages, default targets, destroyed targets, event values and
 * cloning.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "engine/ui/image.h"
#include "engine/ui/recorder.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_test_device.h"

namespace {

using engine::ui::Button;
using ui_testing::Box;
using ui_testing::Recorder;

class CallbackTest : public ::testing::Test {
 protected:
  bool Bind(engine::ui::Callback<>& callback, std::string_view text) {
    // Keeps the device's runtime in scope while the parser runs.
    engine::Runtime::Scope scope(device.runtime());
    error.clear();
    return engine::FieldCodec<engine::ui::Callback<>>::Parse(callback, {text, nullptr, "menu.xml:12"}, ids, error);
  }
  ui_testing::UiDevice device;
  // The members from here to ids are initialized from those above them, so their order has to
  // stay.
  engine::GameObject& canvas = device.MakeCanvas();
  engine::GameObject& buttonObject = Box(canvas, "play", {100, 100}, {300, 150});
  Button& button = buttonObject.AddComponent<Button>();
  Recorder& target = Box(canvas, "target", {0, 0}, {1, 1}).AddComponent<Recorder>();
  engine::GameObject& other = Box(canvas, "other", {0, 0}, {1, 1});
  ui_testing::SceneIds ids{device.runtime()};
  std::string error;
};

TEST_F(CallbackTest, ScenesBindHandlersWithTheirArguments) {
  struct Case {
    std::string_view binding;
    std::vector<std::string> calls;
  };
  // A semicolon separates calls, but not inside quotes, as the text with "hello; there" shows.
  // Spaces around a call are dropped, a whole number is accepted where the handler takes a
  // fraction, and #other as an argument passes the object with that id.
  const Case cases[] = {
      {"#target:Recorder.Hit", {"Hit"}},
      {"#target:Recorder.Say('hello; there')", {"Say hello; there"}},
      {"#target:Recorder.Count(3)", {"Count 3"}},
      {"#target:Recorder.Weigh(1.5)", {"Weigh 1.500000"}},
      {"#target:Recorder.Weigh(2)", {"Weigh 2.000000"}},
      {"#target:Recorder.Flag(true)", {"Flag true"}},
      {"#target:Recorder.Pick(#other)", {"Pick other"}},
      {" #target:Recorder.Hit ; #target:Recorder.Count(-7) ", {"Hit", "Count -7"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    // The cases share one Recorder, so calls from the case before have to go first.
    target.calls.clear();
    engine::ui::Callback<> callback;
    ASSERT_TRUE(Bind(callback, c.binding)) << c.binding << ": " << error;
    callback.Invoke(buttonObject);
    EXPECT_EQ(target.calls, c.calls) << c.binding;
  }
}

TEST_F(CallbackTest, AMistakeInABindingIsAnErrorWithItsPlace) {
  struct Case {
    std::string_view binding;
    std::string_view error;
  };
  // The cases fail at different stages: the shape of the call, the reading of its argument, then
  // the lookup of object, type and handler and the match of the argument's kind. The messages are
  // compared whole, so a change of wording has to be made here too.
  const Case cases[] = {
      {"#target:Nothing.Hit", "menu.xml:12: no component type 'Nothing'"},
      {"#target:Recorder.Missing", "menu.xml:12: Recorder has no handler 'Missing'"},
      {"#nobody:Recorder.Hit", "menu.xml:12: no object has the id 'nobody'"},
      {"#target:Recorder.Hit(3)", "menu.xml:12: Recorder.Hit takes another argument"},
      {"#target:Recorder.Count('three')", "menu.xml:12: Recorder.Count takes another argument"},
      {"#target:Recorder.Say('open)", "menu.xml:12: unclosed text in ('open)"},
      {"#target:Recorder.Count(3", "menu.xml:12: 'Recorder.Count(3' lacks its ')'"},
      {"#target:Recorder", "menu.xml:12: 'Recorder' is not Type.Handler"},
      {"#target:Recorder.Count(three)", "menu.xml:12: 'three' is no text, number, true, false or #id"},
  };
  for (const auto& c : cases) {
    engine::ui::Callback<> callback;
    EXPECT_FALSE(Bind(callback, c.binding)) << c.binding;
    EXPECT_EQ(error, c.error) << c.binding;
  }
}

TEST_F(CallbackTest, ACallWithoutTargetGoesToTheWidgetsOwnObject) {
  auto& own = buttonObject.AddComponent<Recorder>();
  // With no #id in front, the receiver is the object handed to Invoke; the Recorder on target,
  // which has the same handler, must stay untouched.
  ASSERT_TRUE(Bind(button.OnClick(), "Recorder.Say('me')")) << error;
  button.OnClick().Invoke(buttonObject);
  EXPECT_EQ(own.calls, (std::vector<std::string>{"Say me"}));
  EXPECT_TRUE(target.calls.empty());
}

TEST_F(CallbackTest, PersistentCallsRunBeforeListenersAndGoneTargetsAreSkipped) {
  std::vector<std::string> order;
  // Binding succeeds although "other" has no Recorder: the handler has to exist on the type, while
  // the component itself is looked for when the call is made.
  ASSERT_TRUE(Bind(button.OnClick(), "#target:Recorder.Hit; #other:Recorder.Hit")) << error;
  auto subscription =
      button.OnClick().Subscribe([&] { order.push_back("listener " + std::to_string(target.calls.size())); });
  device.runtime().DestroyImmediate(target.Owner());
  button.OnClick().Invoke(buttonObject);  // neither target can take it: "other" has no Recorder
  EXPECT_EQ(order, (std::vector<std::string>{"listener 0"}));
}

TEST_F(CallbackTest, AnEventWithAValuePassesItToCallsThatTakeNoneOfTheirOwn) {
  auto& toggle = Box(canvas, "toggle", {0, 0}, {50, 50}).AddComponent<engine::ui::Toggle>();
  engine::Runtime::Scope scope(device.runtime());
  // Parsed directly, because Bind takes callbacks without a value and this event carries a bool.
  ASSERT_TRUE(engine::FieldCodec<engine::ui::Callback<bool>>::Parse(
      toggle.OnValueChanged(), {"#target:Recorder.Flag; #target:Recorder.Say('fixed')", nullptr, "x:1"}, ids, error))
      << error;
  toggle.SetIsOn(true);
  toggle.SetIsOn(false);
  // Flag is bound without an argument and so receives the new state, while Say keeps the text from
  // its binding. Both calls run for one change before the next change is reported.
  EXPECT_EQ(target.calls, (std::vector<std::string>{"Flag true", "Say fixed", "Flag false", "Say fixed"}));
}

TEST_F(CallbackTest, AClonedWidgetCallsIntoTheClonedTree) {
  auto& panel = Box(canvas, "panel", {0, 0}, {500, 500});
  auto& innerButton = Box(panel, "button", {0, 0}, {200, 200});
  innerButton.AddComponent<engine::ui::Image>();
  innerButton.AddComponent<Button>();
  auto& innerTarget = Box(panel, "innerTarget", {0, 0}, {1, 1}).AddComponent<Recorder>();
  // One call points inside the panel that is about to be cloned and one outside it, so the copy
  // shows how both kinds of reference are treated.
  ASSERT_TRUE(Bind(innerButton.GetComponent<Button>()->OnClick(), "#innerTarget:Recorder.Hit; #target:Recorder.Hit"))
      << error;
  auto& copy = device.runtime().Instantiate(panel, &canvas);
  // Moves the copy clear of the original, which is 500 wide, so the tap at x 700 can hit just the
  // copied button.
  copy.Rect().SetAnchoredPosition({600, 0});
  device.Step();
  device.Tap({700, 100});
  // The inner reference now leads to the copy's own Recorder; had it still pointed at the
  // original, this list would hold the Hit.
  EXPECT_TRUE(innerTarget.calls.empty());
  EXPECT_EQ(copy.Find("innerTarget")->GetComponent<Recorder>()->calls, (std::vector<std::string>{"Hit"}));
  EXPECT_EQ(target.calls, (std::vector<std::string>{"Hit"}));  // outside the tree: the same target
}

}  // namespace
