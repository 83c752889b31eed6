/*
 * Fills the dialog from one message at a time and routes a button tap or the back key to that
 * message's callback. SetDataAndShow either presents a message or queues it. Once the panel has
 * closed, OnPanelClosed calls ShowPendinMessages, which takes the next message that fits from the
 * queue. The _answered flag, cleared by Present and set by TakeAnswer, ties each answer to one
 * showing.
 */
#include "match/ui/message_dialog.h"

#include <algorithm>
#include <utility>

#include "match/ui/game_shell.h"

namespace Kestrune::Tumbleyard::UI {

namespace {

std::string TextOf(const engine::Handle<engine::ui::Label>& label) { return label ? label->Text() : std::string(); }

void Write(const engine::Handle<engine::ui::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

engine::ui::Label* FirstLabelIn(const engine::Handle<engine::GameObject>& button) {
  return button ? button->GetComponentInChildren<engine::ui::Label>(true) : nullptr;
}

}  // namespace

void MessageDialog::Awake() {
  Screen::Awake();
  if (!m_RedButtonText) m_RedButtonText = FirstLabelIn(m_RedButton);
  if (!m_GreenButtonText) m_GreenButtonText = FirstLabelIn(m_GreenButton);
}

std::string MessageDialog::Title() const { return TextOf(m_TitleText); }
void MessageDialog::SetTitle(std::string text) { Write(m_TitleText, std::move(text)); }
std::string MessageDialog::Message() const { return TextOf(m_MessageText); }
void MessageDialog::SetMessage(std::string text) { Write(m_MessageText, std::move(text)); }
std::string MessageDialog::RedButtonText() const { return TextOf(m_RedButtonText); }
std::string MessageDialog::GreenButtonText() const { return TextOf(m_GreenButtonText); }

engine::SpriteRef MessageDialog::Icon() const { return m_Icon ? m_Icon->OverrideSprite() : nullptr; }

void MessageDialog::SetIcon(engine::SpriteRef sprite) {
  if (!m_Icon) return;
  m_Icon->Owner().SetActive(sprite != nullptr);
  m_Icon->SetOverrideSprite(std::move(sprite));
}

void MessageDialog::SetRedButtonText(std::string text) {
  // The text is tested before Write moves it away. The button's active state set here is also what
  // the back key reads to decide which answers exist.
  if (m_RedButton) m_RedButton->SetActive(!text.empty());
  Write(m_RedButtonText, std::move(text));
}

void MessageDialog::SetGreenButtonText(std::string text) {
  if (m_GreenButton) m_GreenButton->SetActive(!text.empty());
  Write(m_GreenButtonText, std::move(text));
}

void MessageDialog::SetDataAndShow(std::string a_strTitle, engine::SpriteRef a_Icon, std::string a_strMessage,
                                   std::string a_strRedButtonText, Action a_RedButtonCallback,
                                   std::string a_strGreenButtonText, Action a_GreenButtonCallback,
                                   bool aRedButtonDefault, bool aForLobbyOnly) {
  // The values are positional and must follow the field order of MessageData; the two flags at the
  // end could be swapped without a compile error.
  SetDataAndShow(MessageData{std::move(a_strTitle), std::move(a_Icon), std::move(a_strMessage),
                             std::move(a_strRedButtonText), std::move(a_RedButtonCallback),
                             std::move(a_strGreenButtonText), std::move(a_GreenButtonCallback), aRedButtonDefault,
                             aForLobbyOnly});
}

void MessageDialog::SetDataAndShow(MessageData message) {
  // IsShown() stays true through the closing animation, so a message sent during it is queued and
  // not written over the one still visible. A queued message is tried again when the panel closes
  // or when ShowPendinMessages is called.
  if (!IsShown() && (!message.ForLobbyOnly || GameShell::InLobby())) {
    Present(std::move(message));
  } else {
    _messagePending.push_back(std::move(message));
  }
}

void MessageDialog::Present(MessageData message) {
  SetTitle(std::move(message.Title));
  SetIcon(std::move(message.Icon));
  SetMessage(std::move(message.Message));
  SetRedButtonText(std::move(message.RedButtonText));
  _onRedButtonClicked = std::move(message.RedButtonCallback);
  SetGreenButtonText(std::move(message.GreenButtonText));
  _RedButtonDefault = message.RedButtonDefault;
  _onGreenButtonClicked = std::move(message.GreenButtonCallback);
  _answered = false;
  Show();
}

void MessageDialog::ShowPendinMessages() {
  if (IsShown()) return;
  const bool inLobby = GameShell::InLobby();
  // In a match, a queue of [lobby-only A, B, C] yields B; A keeps its place at the front for a
  // later call.
  auto next = std::find_if(_messagePending.begin(), _messagePending.end(),
                           [inLobby](const MessageData& message) { return !message.ForLobbyOnly || inLobby; });
  if (next == _messagePending.end()) return;
  MessageData message = std::move(*next);
  _messagePending.erase(next);
  // The lobby rule has just been checked, so the mark is cleared to keep SetDataAndShow from
  // sending the message to the back of the queue.
  message.ForLobbyOnly = false;
  SetDataAndShow(std::move(message));
}

bool MessageDialog::TakeAnswer() {
  if (_answered) return false;
  // Set before Hide(), because without a transition animation Hide() can present the next message
  // at once, and setting the flag afterwards would mark that one as answered.
  _answered = true;
  Hide();
  return true;
}

void MessageDialog::OnRedButtonClicked() {
  if (TakeAnswer()) InvokeIfSet(_onRedButtonClicked);
}

void MessageDialog::OnGreenButtonClicked() {
  if (TakeAnswer()) InvokeIfSet(_onGreenButtonClicked);
}

void MessageDialog::OnBackButtonPressed() {
  const bool red = RedButtonVisible();
  const bool green = GreenButtonVisible();
  // With neither button visible the key leaves the dialog open, and TakeAnswer is not reached.
  if ((!red && !green) || !TakeAnswer()) return;
  // The default counts only when both buttons show. Red alone is picked even if _RedButtonDefault
  // is false, and green alone even if it is true.
  InvokeIfSet(red && (_RedButtonDefault || !green) ? _onRedButtonClicked : _onGreenButtonClicked);
}

}  // namespace Kestrune::Tumbleyard::UI
