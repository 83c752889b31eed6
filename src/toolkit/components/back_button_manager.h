#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "toolkit/singleton.h"

namespace CorbelEngine {

// Gives the back key one action and counts its presses in fixed windows of five seconds of game
// time, so that an action can wait for a second press. The windows run on from creation, each
// starting when the last ended, not at a press.
class BackButtonManager : public DesignPatterns::Singleton<BackButtonManager> {
 public:
  static constexpr std::string_view kTypeName = "BackButtonManager";
  static constexpr std::string_view kFullTypeName = "CorbelEngine.BackButtonManager";
  static void Describe(engine::TypeBuilder<BackButtonManager>& /*t*/) {}
  static constexpr std::string_view kQuitMessage = "Press again to Quit !";

  static int GetClickCount() { return Instance().backClickCount; }
  static void SetAction(std::function<void()> action) { Instance().action = std::move(action); }
  // The first press of a window shows a toast, the second quits. The message is not shown.
  static void SetActionExit(const std::string& message);
  // The first press of a window shows the message, the second loads the scene at once.
  static void SetActionLoadLevel(std::string level, std::string message);

  const std::function<void()>& Action() const { return action; }

  void Awake() override;
  void Update() override;

 private:
  void RestartWindow();

  int backClickCount = 0;
  float resetInterval = 5;
  float time = 0;
  std::function<void()> action;
};

}  // namespace CorbelEngine
