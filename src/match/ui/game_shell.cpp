/*
 * Holds one shell pointer per runtime, through which the static helpers reach the application
 * controller. The slot does not own the shell, so a shell must be uninstalled before it is
 * destroyed.
 */
#include "match/ui/game_shell.h"

#include "engine/core/runtime.h"

namespace Kestrune::Tumbleyard::UI {

namespace {

struct ShellSlot {
  GameShell* shell = nullptr;
};

}  // namespace

GameShell* GameShell::Current() {
  if (!engine::Runtime::HasCurrent()) return nullptr;
  return engine::Runtime::Current().Local<ShellSlot>().shell;
}

void GameShell::Install(engine::Runtime& runtime, GameShell& shell) { runtime.Local<ShellSlot>().shell = &shell; }

void GameShell::Uninstall(engine::Runtime& runtime, const GameShell& shell) {
  auto& slot = runtime.Local<ShellSlot>();
  // When a second shell has replaced the first, a late Uninstall of the first leaves the second in
  // place.
  if (slot.shell == &shell) slot.shell = nullptr;
}

void GameShell::Play(std::string_view key) {
  if (GameShell* shell = Current()) shell->PlaySound(key, false);
}

bool GameShell::InLobby() {
  GameShell* shell = Current();
  return shell == nullptr || shell->IsInLobby();
}

}  // namespace Kestrune::Tumbleyard::UI
