#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match/ui/message_data.h"
#include "match/ui/screen.h"

namespace Kestrune::Tumbleyard::UI {

// The app-wide dialog with a red and a green button. A message that arrives while the dialog is
// busy, or a lobby-only one during a match, waits in a queue and is never dropped; the waiting
// messages keep their order and their lobby-only mark, and each is shown once, one at a time.
class MessageDialog : public Screen {
 public:
  static constexpr std::string_view kTypeName = "MessageDialog";
  static void Describe(engine::TypeBuilder<MessageDialog>& t) {
    t.Base<Screen>("Screen")
        .Required("titleText", &MessageDialog::m_TitleText)
        .Required("messageText", &MessageDialog::m_MessageText)
        .Field("redButtonText", &MessageDialog::m_RedButtonText)
        .Field("greenButtonText", &MessageDialog::m_GreenButtonText)
        .Field("icon", &MessageDialog::m_Icon)
        .Required("redButton", &MessageDialog::m_RedButton)
        .Required("greenButton", &MessageDialog::m_GreenButton)
        .Handler("OnRedButtonClicked", &MessageDialog::OnRedButtonClicked)
        .Handler("OnGreenButtonClicked", &MessageDialog::OnGreenButtonClicked);
  }

  MessageDialog() : Screen({.transitionId = "transition-scale", .blockerFadeId = "blocker-fade"}) {}

  std::string Title() const;
  void SetTitle(std::string text);
  std::string Message() const;
  void SetMessage(std::string text);
  engine::SpriteRef Icon() const;
  void SetIcon(engine::SpriteRef sprite);
  std::string RedButtonText() const;
  void SetRedButtonText(std::string text);
  std::string GreenButtonText() const;
  void SetGreenButtonText(std::string text);
  const Action& OnRedButtonClickedCallback() const { return _onRedButtonClicked; }
  void SetOnRedButtonClickedCallback(Action callback) { _onRedButtonClicked = std::move(callback); }
  const Action& OnGreenButtonClickedCallback() const { return _onGreenButtonClicked; }
  void SetOnGreenButtonClickedCallback(Action callback) { _onGreenButtonClicked = std::move(callback); }

  // Shows the message now when the dialog is free and the message may be shown here, else queues it.
  void SetDataAndShow(std::string a_strTitle, engine::SpriteRef a_Icon, std::string a_strMessage,
                      std::string a_strRedButtonText, Action a_RedButtonCallback, std::string a_strGreenButtonText,
                      Action a_GreenButtonCallback, bool aRedButtonDefault, bool aForLobbyOnly);
  void SetDataAndShow(MessageData message);
  // Shows the first waiting message that may be shown now, when the dialog is free.
  void ShowPendinMessages();
  const std::vector<MessageData>& PendingMessages() const { return _messagePending; }

  void OnRedButtonClicked();
  void OnGreenButtonClicked();
  void OnBackButtonPressed() override;

  // A button's label, when the scene names none, is the first label inside the button.
  void Awake() override;

 protected:
  void OnPanelClosed() override { ShowPendinMessages(); }

 private:
  void Present(MessageData message);
  // Closes the dialog for the message's answer; false when it was already answered.
  bool TakeAnswer();
  bool RedButtonVisible() const { return m_RedButton && m_RedButton->ActiveSelf(); }
  bool GreenButtonVisible() const { return m_GreenButton && m_GreenButton->ActiveSelf(); }

  engine::Handle<engine::ui::Label> m_TitleText;
  engine::Handle<engine::ui::Label> m_MessageText;
  engine::Handle<engine::ui::Label> m_RedButtonText;
  engine::Handle<engine::ui::Label> m_GreenButtonText;
  engine::Handle<engine::ui::Image> m_Icon;
  engine::Handle<engine::GameObject> m_RedButton;
  engine::Handle<engine::GameObject> m_GreenButton;

  Action _onRedButtonClicked;
  Action _onGreenButtonClicked;
  bool _RedButtonDefault = true;
  // A second tap while the dialog closes must not answer the same message again.
  bool _answered = true;
  std::vector<MessageData> _messagePending;
};

}  // namespace Kestrune::Tumbleyard::UI
