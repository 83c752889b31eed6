#include "match/ui/connecting_screen.h"

#include <utility>

#include "engine/ui/layout_pass.h"
#include "match/ui/back_button_handler.h"

namespace Kestrune::Tumbleyard::UI {

void ConnectingScreen::Awake() {
  Screen::Awake();
  SetMessage({});
}

std::string ConnectingScreen::Message() const { return _textMessage ? _textMessage->Text() : std::string(); }

void ConnectingScreen::SetMessage(std::string text) {
  if (!_textMessage) return;
  engine::GameObject& line = _textMessage->Owner();
  line.SetActive(!text.empty());
  _textMessage->SetText(std::move(text));
  // The line is measured before the box around it, which takes the line's new height.
  engine::ui::ForceRebuildLayout(line);
  if (engine::GameObject* box = line.Parent()) engine::ui::ForceRebuildLayout(*box);
}

void ConnectingScreen::Show(std::string a_Message) {
  SetMessage(std::move(a_Message));
  Show();
}

void ConnectingScreen::Show() {
  BackButtonHandler::PushToBackButtonStack(this);
  // A show that interrupts a running show or hide starts from the end state, not from halfway.
  if (m_TransitionTween && m_TransitionTween->IsPlaying()) {
    if (m_BlockerFadeTween) m_BlockerFadeTween->DOComplete();
    m_TransitionTween->DOComplete();
  }
  ShowBlocker();
  ShowPanel();
}

void ConnectingScreen::Hide() {
  SetMessage({});
  BackButtonHandler::PopFromBackButtonStack(this);
  if (m_BlockerFadeTween) m_BlockerFadeTween->Complete(false);
  HideBlocker();
  if (m_TransitionTween) m_TransitionTween->Complete(false);
  HidePanel();
}

}  // namespace Kestrune::Tumbleyard::UI
