/*
 * Fills the rows of the match chat: received messages, emoticon buttons and preset text buttons.
 * Setters push their value straight into the widget behind a handle and do nothing to a widget
 * whose handle is empty; the text getters read back from the label and give an empty string
 * without one. Both emoticon rows start their figure through Play, and the history row lays out
 * the parent again after content is shown or hidden.
 */
#include "match/screens/chat_rows.h"

#include "engine/ui/layout_pass.h"

namespace Kestrune::Tumbleyard::UI {

namespace {

constexpr int kEmoticonTrack = 1;
// Play asks this one name of whatever figure it is given, so emoticon data has to carry an
// animation called this.
constexpr std::string_view kEmoticonAnimation = "animation";

void Play(engine::figure::Figure& figure, EmoticonRef emoticon) {
  // The order matters: the data goes in first, Initialize(true) follows, and the animation is set
  // last on the resulting state.
  figure.SetData(std::move(emoticon));
  figure.Initialize(true);
  figure.State().SetAnimation(kEmoticonTrack, kEmoticonAnimation, true);
}

void RebuildAround(engine::GameObject& object) {
  if (engine::GameObject* parent = object.Parent()) engine::ui::ForceRebuildLayout(*parent);
}

}  // namespace

void ChatHistoryItem::Awake() {
  if (_emojiSkeletonGraphic) _emojiSkeletonGraphic->State().ClearTracks();
}

void ChatHistoryItem::SetPlayerAvatar(std::string url) {
  if (m_PlayerAvatar) m_PlayerAvatar->setImage(std::move(url));
}

std::string ChatHistoryItem::PlayerName() const { return m_PlayerNameText ? m_PlayerNameText->Text() : std::string(); }

void ChatHistoryItem::SetPlayerName(std::string name) {
  if (m_PlayerNameText) m_PlayerNameText->SetText(std::move(name));
}

void ChatHistoryItem::SetEmoticonAnimated(EmoticonRef emoticon) {
  // Copied before Play moves the argument away, and kept even when the row has no figure, so
  // EmoticonAnimated() still reports it.
  _emoticon = emoticon;
  if (!_emojiSkeletonGraphic) return;
  engine::GameObject& view = _emojiSkeletonGraphic->Owner();
  // The holder is switched rather than the figure itself; null hides it and skips Play.
  if (engine::GameObject* holder = view.Parent()) holder->SetActive(emoticon != nullptr);
  if (emoticon) Play(*_emojiSkeletonGraphic, std::move(emoticon));
  RebuildAround(view);
}

void ChatHistoryItem::SetEmoticonURL(std::string url) {
  if (!m_EmoticonImage) return;
  m_EmoticonImage->Owner().SetActive(!url.empty());
  m_EmoticonImage->setImage(std::move(url));
  RebuildAround(m_EmoticonImage->Owner());
}

std::string ChatHistoryItem::ChatMessage() const { return m_ChatText ? m_ChatText->Text() : std::string(); }

void ChatHistoryItem::SetChatMessage(std::string message) {
  if (!m_ChatText) return;
  engine::GameObject& label = m_ChatText->Owner();
  // Emptiness is read before the text is moved out below. Hiding the holder keeps an emoticon row
  // from reserving room for text.
  if (engine::GameObject* holder = label.Parent()) holder->SetActive(!message.empty());
  m_ChatText->SetText(std::move(message));
  RebuildAround(label);
}

std::string ChatHistoryItem::Timestamp() const { return m_TimestampText ? m_TimestampText->Text() : std::string(); }

void ChatHistoryItem::SetTimestamp(std::string text) {
  if (m_TimestampText) m_TimestampText->SetText(std::move(text));
}

void EmoticonChatPreset::Awake() {
  if (_emojiSkeletonGraphic) _emojiSkeletonGraphic->State().ClearTracks();
}

void EmoticonChatPreset::SetEmoticonID(std::string id) {
  m_EmoticonID = std::move(id);
  if (m_EmoticonImage) m_EmoticonImage->setImage(m_EmoticonID);
}

void EmoticonChatPreset::SetAnimatedEmoji(std::string id, EmoticonRef anim) {
  m_EmoticonID = std::move(id);
  _emoticon = anim;
  // Blanks the still image, which an earlier SetEmoticonID may have filled, so that it does not
  // show along with the figure.
  if (m_EmoticonImage) m_EmoticonImage->setImage("");
  if (_emojiSkeletonGraphic) Play(*_emojiSkeletonGraphic, std::move(anim));
}

std::string TextChatPreset::PresetText() const { return m_PresetChatText ? m_PresetChatText->Text() : std::string(); }

void TextChatPreset::SetPresetText(std::string text) {
  if (m_PresetChatText) m_PresetChatText->SetText(std::move(text));
}

}  // namespace Kestrune::Tumbleyard::UI
