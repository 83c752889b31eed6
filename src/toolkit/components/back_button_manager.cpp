/*
 * Counts back presses and runs the current action on each one; the ready-made actions read the
 * count to tell a first press from a confirming one.
 */
#include "toolkit/components/back_button_manager.h"

#include "toolkit/components/toast.h"
#include "toolkit/corbel.h"

namespace CorbelEngine {

void BackButtonManager::SetActionExit(const std::string& /*message*/) {
  BackButtonManager& manager = Instance();
  engine::Runtime* runtime = &manager.GetRuntime();
  manager.action = [runtime] {
    if (GetClickCount() < 2) {
      Toast::MakeText(std::string(kQuitMessage));
    } else {
      runtime->RequestQuit();
    }
  };
  // Moves only the deadline; presses already counted stay counted.
  manager.RestartWindow();
}

void BackButtonManager::SetActionLoadLevel(std::string level, std::string message) {
  Instance().action = [level = std::move(level), message = std::move(message)] {
    BackButtonManager& manager = Instance();
    if (GetClickCount() < 2) {
      Toast::MakeText(message);
      return;
    }
    // Zeroed before the load, so that the next press counts as a first one again.
    manager.backClickCount = 0;
    manager.RestartWindow();
    Toast::Dispose();
    Corbel::LoadLevelAfterDelay(level, 0);
  };
}

// Holds the end of the window, not its start.
void BackButtonManager::RestartWindow() { time = static_cast<float>(GetRuntime().GetTime().time) + resetInterval; }

void BackButtonManager::Awake() { RestartWindow(); }

void BackButtonManager::Update() {
  if (GetRuntime().GetInput().KeyDown(engine::Key::Back)) {
    ++backClickCount;
    if (action) action();
  }
  // Checked after the key, so a press in the frame that closes a window still belongs to that
  // window.
  if (static_cast<float>(GetRuntime().GetTime().time) > time) {
    backClickCount = 0;
    RestartWindow();
  }
}

}  // namespace CorbelEngine
