#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "match/screens/chat_rows.h"
#include "match/ui/screen.h"

namespace Kestrune::Tumbleyard::UI {

// One message of the match as the history keeps it.
struct ChatHistoryItemData {
  std::string PlayerAvatar;
  std::string PlayerName;
  std::string ChatMessage;     // as received: an emoticon's key, or the text
  std::int16_t TokenType = 1;  // the sender's character
  std::string Timestamp;       // the arrival time, as "YYYY-MM-DD HH:MM:SS" in UTC
};

// The chat of a match: one window of emoticons of the player's character and preset texts, with a
// field to type in, and one window of the messages of the match so far.
class InGameChat : public Screen {
 public:
  static constexpr std::string_view kTypeName = "InGameChat";
  static void Describe(engine::TypeBuilder<InGameChat>& t);

  enum class ChatWindow : std::uint8_t { PRESETS = 0, HISTORY = 1, NONE = 2 };
  using MessageCallback = std::function<void(const std::string&)>;

  InGameChat() : Screen({.id = "chat", .transitionId = "transition-move", .blockerFadeId = "blocker-fade"}) {}

  void Awake() override;
  void Show() override;
  void OnBackButtonPressed() override { Hide(); }

  void OnChatWindowTypeToggleChanged(int a_iEnumID);
  void OnChatWindowTypeToggleChanged(ChatWindow a_selectedChatWindow);
  ChatWindow CurrentChatWindow() const { return m_CurrentChatWindow; }
  void SetupAndShowChatPresets();
  void SetupAndShowChatHistory();

  void OnCustomChatTextModified();
  void OnClickSendChatMessage();
  void OnEmoticonPresetClicked(EmoticonChatPreset* a_Preset);
  void OnTextPresetClicked(TextChatPreset* a_Preset);

  // The position of the emoticon's animation in a character's list, or -1 for a text.
  int getAnimatedEmojiIndex(std::string_view aKey) const;
  std::vector<ChatHistoryItemData>& ChatHistoryDataList() { return m_ChatHistoryDataList; }

  void SetOnClickSendMessageCallback(MessageCallback callback) { _onSend = std::move(callback); }
  void SetOnEmoticonPresetClickedCallback(MessageCallback callback) { _onEmoticon = std::move(callback); }
  void SetOnTextPresetClickedCallback(MessageCallback callback) { _onText = std::move(callback); }

  engine::ui::TextField* InputField() const { return m_CustomChatInputField.Get(); }
  engine::ui::Button* SendButton() const { return m_SendButton.Get(); }
  std::vector<EmoticonChatPreset*> EmoticonPresets() const;
  std::vector<TextChatPreset*> TextPresets() const;
  std::vector<ChatHistoryItem*> HistoryItems() const;

  // A text as players read it: a preset's key in the player's language, anything else as it came.
  static std::string ShownText(const std::string& message);

 private:
  engine::GameObject* Place(engine::GameObject& prefab, engine::GameObject& parent);
  template <class Row>
  void ReleaseAll(std::vector<engine::Handle<Row>>& rows);
  void FillHistoryRow(ChatHistoryItem& row, const ChatHistoryItemData& record) const;

  ChatWindow m_CurrentChatWindow = ChatWindow::NONE;
  engine::Handle<engine::GameObject> m_PresetsPanel;
  engine::Handle<engine::GameObject> m_HistoryPanel;
  engine::Handle<engine::ui::Toggle> m_PresetsToggle;
  engine::Handle<engine::ui::Toggle> m_HistoryToggle;
  engine::Handle<engine::GameObject> m_HistoryItemPrefab;
  engine::Handle<engine::GameObject> m_EmoticonPresetPrefab;
  engine::Handle<engine::GameObject> m_TextPresetPrefab;
  engine::Handle<engine::GameObject> m_HistoryItemPrefabParent;
  engine::Handle<engine::GameObject> m_EmoticonPresetPrefabParent;
  engine::Handle<engine::GameObject> m_TextPresetPrefabParent;
  engine::Handle<engine::GameObject> m_LoadingIndicator;
  engine::Handle<engine::ui::Button> m_SendButton;
  engine::Handle<engine::ui::TextField> m_CustomChatInputField;
  // The emoticon table: a key as it travels, and where its animation stands in a character's list.
  std::vector<std::string> m_AnimatedEmojiKeys;
  std::vector<int> m_AnimatedEmojiIndexes;
  std::vector<engine::Handle<EmoticonChatPreset>> m_EmoticonPresets;
  std::vector<engine::Handle<TextChatPreset>> m_TextChatPresets;
  std::vector<engine::Handle<ChatHistoryItem>> m_ChatHistoryItems;
  std::vector<ChatHistoryItemData> m_ChatHistoryDataList;
  MessageCallback _onSend;
  MessageCallback _onEmoticon;
  MessageCallback _onText;
};

}  // namespace Kestrune::Tumbleyard::UI
