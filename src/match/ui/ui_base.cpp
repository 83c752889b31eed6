/*
 * Passes a screen's sound key on to the application shell.
 */
#include "match/ui/ui_base.h"

#include "match/ui/game_shell.h"

namespace Kestrune::Tumbleyard::UI {

void UIBase::PlaySound(std::string_view key) { GameShell::Play(key); }

}  // namespace Kestrune::Tumbleyard::UI
