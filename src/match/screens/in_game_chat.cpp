/*
 * Runs the chat window of a match, which switches between presets to send and the history of
 * messages. Awake fills a pool for each kind of row, and Show picks the window and builds its
 * rows. Switching windows releases the old rows of that window and builds new ones from the
 * emoticon table, the configuration or the stored records. Clicks and typed text leave through
 * three callbacks, and nothing here adds a sent message to the history.
 */
#include "match/screens/in_game_chat.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/ui/layout_pass.h"
#include "gameplay/rules/application.h"
#include "match/screens/character_emoticons.h"
#include "toolbox/config/game_config.h"
#include "toolbox/logging/log.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/vox_localization.h"
#include "toolkit/pooling/game_object_pool.h"

namespace Kestrune::Tumbleyard::UI {

using CorbelEngine::Localization::VoxLocalization;
using PlinthPooler::GameObjectPool;
using ToolBox::Common::Utilities::Logger::Log;

namespace {

constexpr int kPooledRows = 10;

std::vector<std::string> PresetKeys() {
  // Without a configuration there are no preset keys: no text buttons appear, and ShownText
  // returns messages unchanged.
  std::shared_ptr<GameConfig> config = GameConfig::Config();
  return config ? config->ChatPresets.TextLocalKeys : std::vector<std::string>{};
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  // For "  hi " the first kept position is 2 and the last is 3, so 3 - 2 + 1 = 2 characters
  // remain.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A stamp that does not read back counts as the earliest time.
MiscUtility::TimePoint ParseStamp(const std::string& text) {
  std::tm parts{};
  std::istringstream in(text);
  in >> std::get_time(&parts, "%Y-%m-%d %H:%M:%S");
  if (in.fail()) return MiscUtility::TimePoint{};
  // timegm reads the parts as UTC, which is how the stamps are written; mktime would shift them by
  // the device's time zone.
  return std::chrono::system_clock::from_time_t(timegm(&parts));
}

template <class Row>
std::vector<Row*> Live(const std::vector<engine::Handle<Row>>& rows) {
  // Rows that no longer exist are left out, so a position here need not match the one in the
  // stored list.
  std::vector<Row*> live;
  for (const auto& row : rows) {
    if (row) live.push_back(row.Get());
  }
  return live;
}

}  // namespace

// The cast on the toggle handler picks the int overload out of two with the same name. The loading
// indicator is a plain Field and is tested wherever it is used; a part moved from Required to
// Field needs such tests added.
void InGameChat::Describe(engine::TypeBuilder<InGameChat>& t) {
  t.Base<Screen>("Screen")
      .Required("presetsPanel", &InGameChat::m_PresetsPanel)
      .Required("historyPanel", &InGameChat::m_HistoryPanel)
      .Required("presetsToggle", &InGameChat::m_PresetsToggle)
      .Required("historyToggle", &InGameChat::m_HistoryToggle)
      .Required("historyItemPrefab", &InGameChat::m_HistoryItemPrefab)
      .Required("emoticonPresetPrefab", &InGameChat::m_EmoticonPresetPrefab)
      .Required("textPresetPrefab", &InGameChat::m_TextPresetPrefab)
      .Required("historyItemParent", &InGameChat::m_HistoryItemPrefabParent)
      .Required("emoticonPresetParent", &InGameChat::m_EmoticonPresetPrefabParent)
      .Required("textPresetParent", &InGameChat::m_TextPresetPrefabParent)
      .Field("loadingIndicator", &InGameChat::m_LoadingIndicator)
      .Required("sendButton", &InGameChat::m_SendButton)
      .Required("inputField", &InGameChat::m_CustomChatInputField)
      .Required("emoticonKeys", &InGameChat::m_AnimatedEmojiKeys)
      .Required("emoticonIndexes", &InGameChat::m_AnimatedEmojiIndexes)
      .Handler("OnChatWindowTypeToggleChanged",
               static_cast<void (InGameChat::*)(int)>(&InGameChat::OnChatWindowTypeToggleChanged))
      .Handler("OnCustomChatTextModified", &InGameChat::OnCustomChatTextModified)
      .Handler("OnClickSendChatMessage", &InGameChat::OnClickSendChatMessage)
      .Handler("OnEmoticonPresetClicked", &InGameChat::OnEmoticonPresetClicked)
      .Handler("OnTextPresetClicked", &InGameChat::OnTextPresetClicked)
      .Handler("OnClickClose", static_cast<void (InGameChat::*)()>(&InGameChat::Hide));
}

void InGameChat::Awake() {
  Screen::Awake();
  for (const auto& prefab : {m_HistoryItemPrefab, m_EmoticonPresetPrefab, m_TextPresetPrefab}) {
    if (!prefab) continue;
    GameObjectPool::PopulatePool(*prefab, kPooledRows);
    // Templates stay hidden, so Place has to activate each row it takes.
    prefab->SetActive(false);
  }
}

void InGameChat::Show() {
  Screen::Show();
  // Sets the send button to match whatever text the field holds on opening.
  OnCustomChatTextModified();
  // Reopening returns to the window shown last, and the presets come up the first time. The call
  // also rebuilds the rows, so messages that came in meanwhile appear.
  OnChatWindowTypeToggleChanged(m_CurrentChatWindow == ChatWindow::NONE ? ChatWindow::PRESETS : m_CurrentChatWindow);
}

void InGameChat::OnChatWindowTypeToggleChanged(int a_iEnumID) {
  // The number is the enum's value: 0 gives the presets and 1 the history, while 2 is refused with
  // a warning by the overload below.
  OnChatWindowTypeToggleChanged(static_cast<ChatWindow>(a_iEnumID));
}

void InGameChat::OnChatWindowTypeToggleChanged(ChatWindow a_selectedChatWindow) {
  const bool presets = a_selectedChatWindow == ChatWindow::PRESETS;
  if (!presets && a_selectedChatWindow != ChatWindow::HISTORY) {
    Log::Warning("Unsupported ChatWindow type => {0}", static_cast<int>(a_selectedChatWindow));
    return;
  }
  m_CurrentChatWindow = a_selectedChatWindow;
  // This method is itself the toggles' change handler, so they are set without notifying to keep
  // it from being entered again.
  m_HistoryToggle->SetIsOnWithoutNotify(!presets);
  m_PresetsToggle->SetIsOnWithoutNotify(presets);
  m_PresetsPanel->SetActive(presets);
  m_HistoryPanel->SetActive(!presets);
  if (presets) {
    SetupAndShowChatPresets();
  } else {
    SetupAndShowChatHistory();
  }
}

// Takes a row from the pool and puts it last under the parent, so rows appear in the order they
// are placed. Scale is reset because the row may have been used elsewhere. Null means the pool
// gave none.
engine::GameObject* InGameChat::Place(engine::GameObject& prefab, engine::GameObject& parent) {
  engine::GameObject* row = GameObjectPool::Get(prefab);
  if (row == nullptr) return nullptr;
  row->SetActive(true);
  row->SetParent(&parent);
  row->Rect().SetLocalScale({1, 1, 1});
  row->SetAsLastSibling();
  return row;
}

template <class Row>
void InGameChat::ReleaseAll(std::vector<engine::Handle<Row>>& rows) {
  for (const auto& row : rows) {
    if (row) GameObjectPool::Release(row->Owner());
  }
  // Once released, a row may be handed out again, so no handle to it may stay in the list.
  rows.clear();
}

void InGameChat::SetupAndShowChatPresets() {
  if (m_LoadingIndicator) m_LoadingIndicator->SetActive(true);
  ReleaseAll(m_EmoticonPresets);
  // The buttons show the local player's character, whereas the history uses the character stored
  // with each message.
  const auto emoticons = CharacterEmoticons(Ludo::Gameplay::ApplicationLink::SettingsTokenType());
  // Keys and indexes are paired by position, and the shorter list sets the count: five keys with
  // four indexes make four buttons.
  for (std::size_t entry = 0; entry < m_AnimatedEmojiKeys.size() && entry < m_AnimatedEmojiIndexes.size(); ++entry) {
    engine::GameObject* row = Place(*m_EmoticonPresetPrefab, *m_EmoticonPresetPrefabParent);
    auto* preset = row ? row->GetComponent<EmoticonChatPreset>() : nullptr;
    if (preset == nullptr) continue;
    const auto index = static_cast<std::size_t>(m_AnimatedEmojiIndexes[entry]);
    preset->SetAnimatedEmoji(m_AnimatedEmojiKeys[entry], index < emoticons.size() ? emoticons[index] : nullptr);
    m_EmoticonPresets.emplace_back(preset);
  }
  ReleaseAll(m_TextChatPresets);
  for (const std::string& presetKey : PresetKeys()) {
    engine::GameObject* row = Place(*m_TextPresetPrefab, *m_TextPresetPrefabParent);
    auto* preset = row ? row->GetComponent<TextChatPreset>() : nullptr;
    if (preset == nullptr) continue;
    // The button holds the translated text, and that text is what a click passes on, not the key.
    preset->SetPresetText(VoxLocalization::GetValueOf(presetKey, true));
    m_TextChatPresets.emplace_back(preset);
  }
  if (m_LoadingIndicator) m_LoadingIndicator->SetActive(false);
}

// Rows are a snapshot of the records; adding to ChatHistoryDataList() changes nothing on screen
// until this runs again.
void InGameChat::SetupAndShowChatHistory() {
  if (m_LoadingIndicator) m_LoadingIndicator->SetActive(true);
  ReleaseAll(m_ChatHistoryItems);
  for (const ChatHistoryItemData& record : m_ChatHistoryDataList) {
    engine::GameObject* object = Place(*m_HistoryItemPrefab, *m_HistoryItemPrefabParent);
    auto* row = object ? object->GetComponent<ChatHistoryItem>() : nullptr;
    if (row == nullptr) continue;
    FillHistoryRow(*row, record);
    m_ChatHistoryItems.emplace_back(row);
  }
  // Laid out once more after all rows are in, since their heights depend on what each one shows.
  engine::ui::ForceRebuildLayout(*m_HistoryItemPrefabParent);
  if (m_LoadingIndicator) m_LoadingIndicator->SetActive(false);
}

void InGameChat::FillHistoryRow(ChatHistoryItem& row, const ChatHistoryItemData& record) const {
  row.SetPlayerAvatar(record.PlayerAvatar);
  row.SetPlayerName(record.PlayerName);
  // The whole message has to equal an emoticon key; a key inside a longer text stays text.
  const int index = getAnimatedEmojiIndex(record.ChatMessage);
  if (index == -1) {
    // Rows come from the pool with their former content, so a text row clears the emoticon, and an
    // emoticon row clears the text.
    row.SetEmoticonAnimated(nullptr);
    row.SetEmoticonURL("");
    row.SetChatMessage(ShownText(record.ChatMessage));
  } else if (const auto emoticons = CharacterEmoticons(record.TokenType); !emoticons.empty()) {
    // The same key can look different per sender, as the index is looked up in the list of the
    // sender's character. An index past the end hides the emoticon.
    row.SetEmoticonAnimated(static_cast<std::size_t>(index) < emoticons.size() ? emoticons[index] : nullptr);
    row.SetEmoticonURL("");
    row.SetChatMessage("");
  }
  row.SetTimestamp(MiscUtility::getTimeSinceString(ParseStamp(record.Timestamp)));
}

std::string InGameChat::ShownText(const std::string& message) {
  const std::vector<std::string> keys = PresetKeys();
  // Only an exact match with a preset key is translated.
  const auto presetKey = std::find(keys.begin(), keys.end(), message);
  return presetKey != keys.end() ? VoxLocalization::GetValueOf(*presetKey, true) : message;
}

// The first match wins if a key is listed twice. Since -1 stands for a text, the table must not
// use it as an index.
int InGameChat::getAnimatedEmojiIndex(std::string_view aKey) const {
  for (std::size_t entry = 0; entry < m_AnimatedEmojiKeys.size() && entry < m_AnimatedEmojiIndexes.size(); ++entry) {
    if (m_AnimatedEmojiKeys[entry] == aKey) return m_AnimatedEmojiIndexes[entry];
  }
  return -1;
}

void InGameChat::OnCustomChatTextModified() {
  // Blanks alone do not count as a message, so the button stays off for them.
  m_SendButton->SetInteractable(!Trimmed(m_CustomChatInputField->Text()).empty());
}

void InGameChat::OnClickSendChatMessage() {
  const std::string typed = m_CustomChatInputField->Text();
  // Tested again here instead of relying on the button's state. The text goes out as typed, with
  // any blanks around it.
  if (!Trimmed(typed).empty() && _onSend) _onSend(typed);
  Hide();
  // The field is emptied even when nothing was sent, so the chat opens with a blank one next time.
  m_CustomChatInputField->SetText("");
}

void InGameChat::OnEmoticonPresetClicked(EmoticonChatPreset* a_Preset) {
  // The chat closes on any click, even when there is no preset or callback to act on.
  Hide();
  if (a_Preset != nullptr && _onEmoticon) _onEmoticon(a_Preset->EmoticonID());
}

void InGameChat::OnTextPresetClicked(TextChatPreset* a_Preset) {
  Hide();
  if (a_Preset != nullptr && _onText) _onText(a_Preset->PresetText());
}

std::vector<EmoticonChatPreset*> InGameChat::EmoticonPresets() const { return Live(m_EmoticonPresets); }
std::vector<TextChatPreset*> InGameChat::TextPresets() const { return Live(m_TextChatPresets); }
std::vector<ChatHistoryItem*> InGameChat::HistoryItems() const { return Live(m_ChatHistoryItems); }

}  // namespace Kestrune::Tumbleyard::UI
