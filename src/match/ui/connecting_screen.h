#pragma once

#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "match/ui/screen.h"

namespace Kestrune::Tumbleyard::UI {

// The modal overlay shown while the app waits for the network, with an optional line of text. The
// back key does nothing here: waiting is not something the player can cancel from this screen.
class ConnectingScreen : public Screen {
 public:
  static constexpr std::string_view kTypeName = "ConnectingScreen";
  static void Describe(engine::TypeBuilder<ConnectingScreen>& t) {
    t.Base<Screen>("Screen").Required("textMessage", &ConnectingScreen::_textMessage);
  }

  ConnectingScreen() : Screen({.transitionId = "transition-scale", .blockerFadeId = "blocker-fade"}) {}

  std::string Message() const;
  // The line shows exactly when the text is not empty, and the box around it fits it at once.
  void SetMessage(std::string text);

  void Show(std::string a_Message);
  void Show() override;
  void Hide() override;
  using Screen::Hide;

  void Awake() override;

 private:
  engine::Handle<engine::ui::Label> _textMessage;
};

}  // namespace Kestrune::Tumbleyard::UI
