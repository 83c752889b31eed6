/*
 * Declares the row components of the match chat: one for a message in the history and two for the
 * buttons that send something prepared. Describe ties the named parts of a row to its handles, and
 * the setters then fill those parts. A row keeps little beyond its widgets, namely the emoticon
 * data and, for a button, the key to send. Emoticon data is shared and read-only, so several rows
 * can play the same one.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/figure/figure.h"
#include "engine/figure/figure_data.h"
#include "engine/ui/label.h"
#include "match/widgets/image_loading_ui.h"

namespace Kestrune::Tumbleyard::UI {

using EmoticonRef = std::shared_ptr<const engine::figure::FigureData>;

// One message of the chat's history: who sent it, when, and its text or its emoticon.
class ChatHistoryItem : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ChatHistoryItem";
  // The still image is a plain Field here, while the other parts are Required.
  static void Describe(engine::TypeBuilder<ChatHistoryItem>& t) {
    t.Required("playerAvatar", &ChatHistoryItem::m_PlayerAvatar)
        .Required("playerNameText", &ChatHistoryItem::m_PlayerNameText)
        .Required("chatText", &ChatHistoryItem::m_ChatText)
        .Required("timestampText", &ChatHistoryItem::m_TimestampText)
        .Required("emojiFigure", &ChatHistoryItem::_emojiSkeletonGraphic)
        .Field("emoticonImage", &ChatHistoryItem::m_EmoticonImage);
  }

  void Awake() override;
  void SetPlayerAvatar(std::string url);
  std::string PlayerName() const;
  void SetPlayerName(std::string name);
  // Null hides the emoticon, which a reused row needs when it turns into a text message.
  void SetEmoticonAnimated(EmoticonRef emoticon);
  // An empty address hides the image.
  void SetEmoticonURL(std::string url);
  // Gives the text on the label, which for a preset is the translated wording and not the key that
  // was received.
  std::string ChatMessage() const;
  void SetChatMessage(std::string message);
  std::string Timestamp() const;
  void SetTimestamp(std::string text);
  // The emoticon on show; none for a text.
  const EmoticonRef& EmoticonAnimated() const { return _emoticon; }

 private:
  engine::Handle<ImageLoadingUI> m_PlayerAvatar;
  engine::Handle<engine::ui::Label> m_PlayerNameText;
  engine::Handle<engine::ui::Label> m_ChatText;
  engine::Handle<engine::ui::Label> m_TimestampText;
  engine::Handle<engine::figure::Figure> _emojiSkeletonGraphic;
  engine::Handle<ImageLoadingUI> m_EmoticonImage;
  // Shares ownership, so the data stays alive while the row refers to it.
  EmoticonRef _emoticon;
};

// One emoticon button of the presets: it plays the player's own character's animation and sends its key.
class EmoticonChatPreset : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "EmoticonChatPreset";
  static void Describe(engine::TypeBuilder<EmoticonChatPreset>& t) {
    t.Required("emojiFigure", &EmoticonChatPreset::_emojiSkeletonGraphic)
        .Field("emoticonImage", &EmoticonChatPreset::m_EmoticonImage);
  }

  void Awake() override;
  const std::string& EmoticonID() const { return m_EmoticonID; }
  // The id serves both as the key to send and as the argument for the still image. The stored
  // animation is left as it was.
  void SetEmoticonID(std::string id);
  void SetAnimatedEmoji(std::string id, EmoticonRef anim);
  const EmoticonRef& Animation() const { return _emoticon; }

 private:
  engine::Handle<engine::figure::Figure> _emojiSkeletonGraphic;
  engine::Handle<ImageLoadingUI> m_EmoticonImage;
  // Set by both SetEmoticonID and SetAnimatedEmoji; the chat hands it to its callback on a click.
  std::string m_EmoticonID;
  EmoticonRef _emoticon;
};

// One preset text button: it sends the text as the player reads it.
class TextChatPreset : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "TextChatPreset";
  static void Describe(engine::TypeBuilder<TextChatPreset>& t) {
    t.Required("presetChatText", &TextChatPreset::m_PresetChatText);
  }

  std::string PresetText() const;
  void SetPresetText(std::string text);

 private:
  engine::Handle<engine::ui::Label> m_PresetChatText;
};

}  // namespace Kestrune::Tumbleyard::UI
