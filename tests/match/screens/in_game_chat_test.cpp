/*
 * Drives the in-match chat popup through its public handlers and checks which window opens, what
 * is sent and what the history shows. The fixture builds the popup from its scene and routes both
 * callbacks, typed text and emoticon keys, into the one list `sent`. The tests open the popup, run
 * half a second of frames and then call the handlers directly instead of simulating touches.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/board/register_board_types.h"
#include "match/screens/character_emoticons.h"
#include "match/screens/in_game_chat.h"
#include "match/screens/register_match_screen_types.h"
#include "match/support/screen_device.h"
#include "toolkit/register_types.h"

namespace match_testing {
namespace {

namespace ui = Kestrune::Tumbleyard::UI;
using Window = ui::InGameChat::ChatWindow;

class InGameChatTest : public ScreenTest {
 protected:
  InGameChatTest() {
    CorbelEngine::RegisterToolkitTypes(runtime().Types());
    ui::RegisterBoardTypes(runtime().Types());
    ui::RegisterMatchScreenTypes(runtime().Types());
    chat = Build("screens/in-game-chat", canvas).GetComponent<ui::InGameChat>();
    chat->SetOnClickSendMessageCallback([this](const std::string& text) { sent.push_back(text); });
    chat->SetOnEmoticonPresetClickedCallback([this](const std::string& key) { sent.push_back(key); });
    Step();
  }

  // Calls the change handler itself after setting the text, because the tests read the send button
  // straight afterwards without running a frame.
  void Type(const std::string& text) {
    chat->InputField()->SetText(text);
    chat->OnCustomChatTextModified();
  }

  // Initialised after the ScreenTest base and before the constructor body, so the runtime exists
  // here and Build can already use the canvas.
  engine::GameObject& canvas = MakeCanvas();
  ui::InGameChat* chat = nullptr;
  std::vector<std::string> sent;
};

TEST_F(InGameChatTest, OpensOnThePresetsFirstAndThenOnTheWindowShownLast) {
  chat->Show();
  Run(0.5);
  EXPECT_EQ(chat->CurrentChatWindow(), Window::PRESETS);
  chat->OnChatWindowTypeToggleChanged(1);
  chat->Hide();
  Run(0.5);
  chat->Show();
  Run(0.5);
  EXPECT_EQ(chat->CurrentChatWindow(), Window::HISTORY);
  // A value that names no window changes nothing.
  chat->OnChatWindowTypeToggleChanged(7);
  EXPECT_EQ(chat->CurrentChatWindow(), Window::HISTORY);
}

TEST_F(InGameChatTest, TheEmoticonButtonsPlayThePlayersOwnCharacterAndSendTheirKeys) {
  chat->Show();
  Run(0.5);
  const auto own = ui::CharacterEmoticons(1);  // the character of a player who chose none
  std::vector<ui::EmoticonChatPreset*> presets = chat->EmoticonPresets();
  ASSERT_EQ(presets.size(), own.size());
  for (std::size_t index = 0; index < presets.size(); ++index) {
    ASSERT_NE(own[index], nullptr);
    EXPECT_EQ(presets[index]->Animation(), own[index]);
  }
  chat->OnEmoticonPresetClicked(presets.at(2));
  EXPECT_EQ(sent, std::vector<std::string>{"emo_cry"});
  // Rebuilt at each opening, the rows are never doubled.
  chat->Show();
  Run(0.5);
  // Asked for anew, since `presets` still holds the pointers from the first opening.
  EXPECT_EQ(chat->EmoticonPresets().size(), own.size());
}

TEST_F(InGameChatTest, OnlyTextThatIsMoreThanBlanksIsSentAsTyped) {
  chat->Show();
  Run(0.5);
  Type("   ");
  EXPECT_FALSE(chat->SendButton()->Interactable());
  // Called despite the disabled button: the handler has to refuse blanks by itself, and it empties
  // the field even though nothing was sent.
  chat->OnClickSendChatMessage();
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(chat->InputField()->Text(), "");
  Type("  gg  ");
  EXPECT_TRUE(chat->SendButton()->Interactable());
  chat->OnClickSendChatMessage();
  EXPECT_EQ(sent, std::vector<std::string>{"  gg  "});
  EXPECT_EQ(chat->InputField()->Text(), "");
}

TEST_F(InGameChatTest, TheHistoryShowsTextsAndTheSendersOwnEmoticons) {
  chat->ChatHistoryDataList() = {
      {"", "Fern", "Nice one", 1, "2026-01-01 00:00:00"},
      {"", "Oliver", "emo_cry", 3, "not a time"},
      {"", "Hazel", "emo_love", 0, "2026-01-01 00:00:00"},  // a character nobody knows
  };
  chat->Show();
  chat->OnChatWindowTypeToggleChanged(Window::HISTORY);
  Run(0.5);
  // The rows keep the order of the data, and Oliver's unreadable time does not cost him his row.
  // His emo_cry from character 3 becomes element 2 of that character's list and leaves the message
  // empty; character 0 still gets a row, but no animation.
  std::vector<ui::ChatHistoryItem*> rows = chat->HistoryItems();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->PlayerName(), "Fern");
  EXPECT_EQ(rows[0]->ChatMessage(), "Nice one");
  EXPECT_EQ(rows[0]->EmoticonAnimated(), nullptr);
  EXPECT_EQ(rows[1]->EmoticonAnimated(), ui::CharacterEmoticons(3).at(2));
  EXPECT_EQ(rows[1]->ChatMessage(), "");
  EXPECT_EQ(rows[2]->EmoticonAnimated(), nullptr);
}

}  // namespace
}  // namespace match_testing
