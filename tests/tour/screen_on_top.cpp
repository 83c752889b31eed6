/*
 * Names the screen a player faces by walking the back key's widget list from its newest entry to
 * its oldest and identifying the first live widget by its runtime type.
 */
#include "tour/screen_on_top.h"

#include "engine/core/runtime.h"
#include "match/ui/back_button_handler.h"
#include "match/ui/connecting_screen.h"
#include "match/ui/message_dialog.h"
#include "match/ui/screen.h"

namespace tour {

namespace {

using Kestrune::Tumbleyard::UI::BackButtonHandler;
using Kestrune::Tumbleyard::UI::ConnectingScreen;
using Kestrune::Tumbleyard::UI::MessageDialog;
using Kestrune::Tumbleyard::UI::Screen;
using Kestrune::Tumbleyard::UI::UIBase;

// A widget of none of these kinds gets an empty name, the same answer as when nothing is shown.
std::string NameOf(UIBase& widget) {
  if (dynamic_cast<MessageDialog*>(&widget) != nullptr) return "message-dialog";
  if (dynamic_cast<ConnectingScreen*>(&widget) != nullptr) return "connecting";
  if (const auto* screen = dynamic_cast<Screen*>(&widget)) return std::string(screen->Style().id);
  return {};
}

}  // namespace

std::string ScreenOnTop(engine::Runtime& runtime) {
  engine::Runtime::Scope scope(runtime);
  const auto& shown = BackButtonHandler::WidgetList();
  for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry) {
    // Entries whose widget is gone yield null and are skipped; the first live one settles the
    // answer.
    if (UIBase* widget = entry->Get()) return NameOf(*widget);
  }
  return {};
}

}  // namespace tour
