#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devscenes/harness_account.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "gameplay/board/position_board.h"
#include "gameplay/engine/gameplay_manager.h"
#include "gameplay/rules/constants.h"

namespace Kestrune::Tumbleyard::Staging {

namespace lg = Ludo::Gameplay;

// A developer scene that plays a whole private Master match through the rules engine, with no board
// on screen: the device user's seat plays itself after short pauses with the computer seats' move
// choice, and a computer seat is added by a button. Every event goes to the log.
class StagingPhoton : public engine::Component, public lg::IGameState {
 public:
  static constexpr std::string_view kTypeName = "StagingPhoton";
  static void Describe(engine::TypeBuilder<StagingPhoton>& type);

  static constexpr float minUserDelayDuration = lg::Constants::TurnActionDuration / 10;
  static constexpr float maxUserDelayDuration = lg::Constants::TurnActionDuration / 5;

  // The body of the backend's custom-id sign-in.
  struct CreateReq {
    std::string TitleId;
    std::string CustomId;
    bool CreateAccount = false;
  };

  void onLogin();
  void onConnect();
  void onAddBot();

  lg::GameplayManager* Gameplay() const { return _gameplay.get(); }
  bool HasPendingDecision() const { return _userDelayTimer != -1; }

  // The board's answers, from the seats' positions alone.
  bool isOnSameCell(const lg::Player& aPlayerOne, int aTokenOne, const lg::Player& aPlayerTwo, int aTokenTwo) override;
  bool isBlockedByJointToken(const lg::Player& aPlayer, int aToken, int aNewPosition) override;
  bool canKillToken(const lg::Player& aPlayerAttaker, int aTokenAttaker, const lg::Player& aPlayerTarget,
                    int aTokenTarget, int aNewPosition) override;

  void _createBot(const std::string& aUid, const std::function<void(bool)>& aCallback);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  engine::Routine _waitForAccounts();
  void _openMatch();
  void _subscribe();
  void _forgetMatch();
  void _updateLabels();
  void _setStatus(const std::string& aText);
  void _setConnectLabel(std::string_view aText);

  // Auto-play of the device user's seat: each decision waits a random pause, and a newer one
  // replaces the pending one.
  void _schedule(std::function<void()> aDecision);
  void _cancelDecision();
  void _rollOrEnd();
  void _afterRoll();
  void _afterMove();
  // The master's kill ruling, asked once the engine has applied the moves noted since the last frame.
  void _askForKills();
  bool _isLocalSeat(const lg::Player& aPlayer) const;

  engine::Handle<engine::ui::Button> ButtonLogin;
  engine::Handle<engine::ui::Button> ButtonPhoton;
  engine::Handle<engine::ui::Label> Status;
  engine::Handle<engine::ui::Label> MainPlayer;
  std::vector<engine::Handle<engine::ui::Label>> MainPlayerTokenList;

  HarnessAccount _account;
  lg::PositionBoard _board{lg::GameType::Master};
  std::unique_ptr<lg::GameplayManager> _gameplay;
  std::vector<std::unique_ptr<lg::GameplayManager>> _retired;
  std::vector<engine::Subscription> _subscriptions;
  std::vector<std::pair<lg::Corner, int>> _movedTokens;
  std::int64_t _userDelayTimer = -1;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Kestrune::Tumbleyard::Staging
