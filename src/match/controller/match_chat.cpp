/*
 * Carries chat between the chat dialog, the rules engine and the seats. Typed text and presets
 * leave as plain strings through the engine; an arriving message is logged, sounded, added to the
 * history and then shown at its sender's seat. The dialog and the seat widget may each be absent,
 * and the other steps still run.
 */
#include "match/controller/match_chat.h"

#include <ctime>

#include <fmt/format.h>

#include "gameplay/rules/application.h"
#include "match/controller/game_controller.h"
#include "match/screens/character_emoticons.h"
#include "match/screens/in_game_chat.h"
#include "toolbox/logging/log.h"

namespace Kestrune::Tumbleyard {

using ToolBox::Common::Utilities::Logger::Log;

namespace {

// Milliseconds are cut to whole seconds, so 1500 gives 1970-01-01 00:00:01. The additions are
// needed because tm counts years from 1900 and months from 0.
std::string UtcStamp() {
  const std::int64_t ms = engine::Runtime::Current().GetWorld().clock->UtcMilliseconds();
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                     parts.tm_hour, parts.tm_min, parts.tm_sec);
}

}  // namespace

void MatchChat::actionChat(const std::string& a_strMessage) {
  if (lg::GameplayManager* gameplay = _controller.Gameplay()) gameplay->actionChat(a_strMessage);
}

void MatchChat::ResetForNewTable() {
  UI::InGameChat* chat = _controller.Screen().Chat();
  if (chat != nullptr) {
    chat->ChatHistoryDataList().clear();
    // Text, emoticon keys and text presets share one way out, so the receiving side has to tell an
    // emoticon from text by the string alone.
    chat->SetOnClickSendMessageCallback([this](const std::string& text) { actionChat(text); });
    chat->SetOnEmoticonPresetClickedCallback([this](const std::string& key) { actionChat(key); });
    chat->SetOnTextPresetClickedCallback([this](const std::string& text) { actionChat(text); });
  }
  _controller.Screen().SetChatButtonOn(false);
}

void MatchChat::Open() { _controller.Screen().SetChatButtonOn(true); }

void MatchChat::_onChatMessage(lg::Player& aPlayer, const std::string& a_strMessage) {
  if (!_controller.IsConnected()) return;
  Log::Info("GameController: OnChatMessage: Player => {0} sent chat message => {1}", aPlayer.Nickname(), a_strMessage);
  _controller.PlaySound("chat-received");
  UI::InGameChat* chat = _controller.Screen().Chat();
  std::int16_t character = aPlayer.TokenType();
  // A character of -1 is replaced from this device's settings only for its own human player; for
  // other senders those settings would be the wrong source.
  if (character == -1 && aPlayer.IsLocal() && !aPlayer.IsBot()) character = lg::ApplicationLink::SettingsTokenType();
  if (chat != nullptr) {
    // The history is filled before the seat is looked up, so a message is kept even when its
    // sender has no widget.
    chat->ChatHistoryDataList().push_back({aPlayer.Avatar(), aPlayer.Nickname(), a_strMessage, character, UtcStamp()});
  }
  SeatSlot* seat = _controller.Binding()._getUIPlayer(aPlayer);
  SeatWidget* widget = seat ? seat->Widget() : nullptr;
  if (widget == nullptr) return;
  // Without the dialog no emoticon can be recognized, and the message is shown as text.
  const int index = chat ? chat->getAnimatedEmojiIndex(a_strMessage) : -1;
  if (index == -1) {
    widget->ShowChatText(UI::InGameChat::ShownText(a_strMessage));
    return;
  }
  const auto emoticons = UI::CharacterEmoticons(character);
  // An index beyond the character's set shows nothing: with five emoticons, 4 is the last that
  // appears.
  if (static_cast<std::size_t>(index) < emoticons.size())
    widget->ShowEmoticon(emoticons[static_cast<std::size_t>(index)]);
}

}  // namespace Kestrune::Tumbleyard
