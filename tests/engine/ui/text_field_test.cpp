/*
 * Runs a text field through queued taps, keys and text input, and checks its text, its events, the
 * clipboard and what is drawn. The fixture wires a label and a placeholder to the field and
 * collects both kinds of callback in lists, so tests can compare the exact sequence of reports.
 * Keys and text reach the field only while it has the focus, so the editing tests tap it first.
 */
#include <gtest/gtest.h>

#include "engine/ui/draw_list_probe.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_test_device.h"

namespace {

using engine::Key;
using engine::ui::TextField;
using ui_testing::Box;

class TextFieldTest : public ::testing::Test {
 protected:
  TextFieldTest() {
    auto& object = Box(canvas, "field", {100, 100}, {600, 120});
    object.AddComponent<engine::ui::Image>();
    label = &Box(object, "text", {10, 10}, {580, 100}).AddComponent<engine::ui::Label>();
    placeholder = &Box(object, "hint", {10, 10}, {580, 100}).AddComponent<engine::ui::Label>();
    placeholder->SetText("Your name");
    object.SetActive(false);  // as a scene does: fields first, then awake
    field = &object.AddComponent<TextField>();
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    field->Owner().SetActive(true);
    subscriptions.push_back(field->OnValueChanged().Subscribe([this](std::string text) { changes.push_back(text); }));
    subscriptions.push_back(field->OnEndEdit().Subscribe([this](std::string text) { ended.push_back(text); }));
    device.Step();
  }
  void Type(std::string text) {
    device.Queue(engine::TextInput{std::move(text)});
    device.Step();
  }
  // All presses are queued before a single step, so they are handled within one frame and in
  // order.
  void Press(Key key, bool shift = false, int times = 1) {
    for (int i = 0; i < times; ++i) device.Queue(engine::KeyDown{key, shift});
    device.Step();
  }
  // The point lies inside the field, which covers 100 to 700 across and 100 to 220 down.
  void FocusField() { device.Tap({400, 160}); }

  ui_testing::UiDevice device;
  engine::GameObject& canvas = device.MakeCanvas();
  engine::ui::Label* label = nullptr;
  engine::ui::Label* placeholder = nullptr;
  TextField* field = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ended;
  std::vector<engine::Subscription> subscriptions;
};

TEST_F(TextFieldTest, ATapFocusesItTypingEditsAndATapElsewhereEndsTheEditing) {
  Type("ignored while not focused");
  EXPECT_EQ(field->Text(), "");
  FocusField();
  EXPECT_TRUE(field->IsFocused());
  EXPECT_TRUE(device.display().textInput);
  Type("h\xc3\xa9llo");
  Press(Key::Backspace);
  EXPECT_EQ(field->Text(), "h\xc3\xa9ll");
  EXPECT_EQ(label->Text(), "h\xc3\xa9ll");
  EXPECT_FALSE(placeholder->Enabled());
  // From the end of the four letters, two steps left put the caret behind the second one.
  // Backspace then removes the letter before the caret and Delete the one after it, which leaves
  // "hl".
  Press(Key::Left, false, 2);
  Press(Key::Backspace);  // the two-byte letter goes whole
  Press(Key::Delete);
  EXPECT_EQ(field->Text(), "hl");
  // One report for each edit; moving the caret adds none, and neither did the text typed without
  // focus.
  EXPECT_EQ(changes, (std::vector<std::string>{"h\xc3\xa9llo", "h\xc3\xa9ll", "hll", "hl"}));
  device.Tap({900, 900});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(device.display().textInput);
  EXPECT_EQ(ended, (std::vector<std::string>{"hl"}));
}

TEST_F(TextFieldTest, TheLimitCountsUtf16UnitsAndNeverSplitsACharacter) {
  field->SetCharacterLimit(5);
  FocusField();
  Type("abcd");
  Type("\xf0\x9f\x98\x80");  // an emoji is two units: one unit left is not enough
  EXPECT_EQ(field->Text(), "abcd");
  Press(Key::Backspace);
  // Three units are taken, so the emoji fills the limit of five and the letters after it are
  // dropped.
  Type("\xf0\x9f\x98\x80xyz");
  EXPECT_EQ(field->Text(), "abc\xf0\x9f\x98\x80");
  Press(Key::Backspace);  // the emoji goes whole
  EXPECT_EQ(field->Text(), "abc");
  // The limit holds for text set from code too: two emojis take four units, and a third would need
  // six.
  field->SetText("\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80");
  EXPECT_EQ(field->Text(), "\xf0\x9f\x98\x80\xf0\x9f\x98\x80");
}

TEST_F(TextFieldTest, PasteReplacesTheSelectionAndCopyCutFillTheClipboard) {
  FocusField();
  Type("hello world");
  // Shift keeps the selection's start in place while the caret moves, so five steps back from the
  // end select the last word.
  Press(Key::Left, true, 5);
  EXPECT_EQ(field->Editor().SelectedText(), "world");
  device.display().clipboard = "there\nfriend";  // one line: the break goes
  Press(Key::Paste);
  EXPECT_EQ(field->Text(), "hello therefriend");
  Press(Key::SelectAll);
  Press(Key::Copy);
  EXPECT_EQ(device.display().clipboard, "hello therefriend");
  // Home drops the selection of the whole text, so the next five steps select from the start and
  // the cut leaves the space behind.
  Press(Key::Home);
  Press(Key::Right, true, 5);
  Press(Key::Cut);
  EXPECT_EQ(device.display().clipboard, "hello");
  EXPECT_EQ(field->Text(), " therefriend");
}

TEST_F(TextFieldTest, InvalidTextIsMadeValidAndEnterEndsASingleLine) {
  FocusField();
  // The literal is split because a hex escape takes in every hex digit that follows, and b is one.
  Type(
      "a\xff"
      "b");
  // The invalid byte becomes U+FFFD, three bytes in UTF-8, and its neighbours stay.
  EXPECT_EQ(field->Text(),
            "a\xef\xbf\xbd"
            "b");
  Press(Key::Enter);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(TextFieldTest, TheCaretBlinksWhileFocusedAndTheSelectionIsDrawn) {
  FocusField();
  Type("abc");
  auto caret = field->CaretRect();
  ASSERT_TRUE(caret.has_value());
  EXPECT_GT(caret->size.y, 20);
  int presents = device.display().presents;
  for (int i = 0; i < 72; ++i) device.Step();  // 1.2 s at 0.85 blinks a second: off, then on again
  // A blink lasts 1 / 0.85 = 1.18 s, so the caret goes off at about 0.59 s and on again at 1.18 s.
  // Those are the only two changes in 1.2 s, and so the only two presents.
  EXPECT_EQ(device.display().presents, presents + 2);
  Press(Key::SelectAll);
  // A selection takes the caret's place.
  EXPECT_FALSE(field->CaretRect().has_value());
  ASSERT_EQ(field->SelectionRects().size(), 1u);
  EXPECT_GT(field->SelectionRects()[0].size.x, 30);
  EXPECT_FALSE(ui_testing::Triangles(*device.display().last, field->SelectionColor()).empty());
}

TEST_F(TextFieldTest, DraggingAcrossTheTextSelectsIt) {
  FocusField();
  Type("abcdefghij");
  // The label runs from 110 to 690, so the drag starts at the left edge of the first letter and
  // ends beyond the last.
  device.Drag({111, 160}, {690, 160}, 3);
  EXPECT_EQ(field->Editor().SelectedText(), "abcdefghij");
}

}  // namespace
