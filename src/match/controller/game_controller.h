#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "gameplay/engine/gameplay_manager.h"
#include "gameplay/rules/application.h"
#include "gameplay/rules/game_state.h"
#include "match/controller/board_answers.h"
#include "match/controller/match_chat.h"
#include "match/controller/match_screen_link.h"
#include "match/controller/match_session.h"
#include "match/controller/power_ups.h"
#include "match/controller/private_table.h"
#include "match/controller/ranking.h"
#include "match/controller/seat_binding.h"
#include "match/controller/seat_slot.h"
#include "match/controller/token_event_queue.h"
#include "match/controller/turn_control.h"
#include "match/ui/screen_slot.h"

namespace Kestrune::Tumbleyard {

class MatchHost;

// Runs one match at a time on the match screen, from the connection to the ranking, and answers the
// rules engine's questions about the board. Each topic lives in a class of its own, owned here.
class GameController : public engine::Component, public lg::IGameState {
 public:
  static constexpr std::string_view kTypeName = "GameController";
  static void Describe(engine::TypeBuilder<GameController>& /*type*/) {}

  lg::GameplayManager* Gameplay() const { return _gameplay.get(); }
  bool IsConnected() const { return _gameplay && _gameplay->IsConnected(); }
  MatchHost* Host() const;
  lg::MatchMode CurrentGameType() const;

  // The seats of the match screen, in seat order; seat 0 always shows the device's player.
  SeatSlot& Seat(int index) { return _seats[static_cast<std::size_t>(index)]; }
  std::array<SeatSlot, 4>& Seats() { return _seats; }
  // The match screen hands over each seat's pawns and widget once; every match binds them anew.
  void AttachSeat(int index, const std::array<UI::LudoPawnController*, SeatSlot::kPawnCount>& pawns, int pawnColorIndex,
                  SeatWidget* widget, engine::Component* seatComponent);

  void ConnectToGame(lg::GameType aGameType, const std::string& aTableID, std::int32_t aBetAmount,
                     std::uint8_t aPlayers, bool aTeamPlay, bool aPrivate, const std::string& aRegion) {
    _findScreen();
    _session.ConnectToGame(aGameType, aTableID, aBetAmount, aPlayers, aTeamPlay, aPrivate, aRegion);
  }
  // Brings the match screen to the front and, when asked, shows the device's player on seat 0.
  void ShowInGame(bool bFillLocalPlayer);
  // Each of these screens that is shown goes.
  static void HideIfShown(std::initializer_list<UI::ScreenSlot> screens);
  void ExitAndShowLobby() { _session.ExitAndShowLobby(); }
  void ExitToLobby() { _session.ExitToLobby(); }

  MatchSession& Session() { return _session; }
  SeatBinding& Binding() { return _binding; }
  TokenEventQueue& Events() { return _events; }
  TurnControl& Turns() { return _turns; }
  Ranking& Ranks() { return _ranking; }
  MatchScreenLink& Screen() { return _screen; }
  PowerUps& Purchases() { return _powerUps; }
  MatchChat& Chat() { return _chat; }
  PrivateTable& Private() { return _private; }

  // Runs the action after that many seconds of game time, or at the next fixed step for 0. An
  // action of a match that has been replaced since is dropped.
  void callDelayed(std::function<void()> aAction, float aSeconds);
  void PlaySound(std::string_view key) const;

  // The engine of a new match; Session owns the moment it is made.
  void _setGameplay(std::unique_ptr<lg::GameplayManager> gameplay);
  void _shutdownGameplay();

  bool isOnSameCell(const lg::Player& aPlayerOne, int aTokenOne, const lg::Player& aPlayerTwo, int aTokenTwo) override {
    return _answers.isOnSameCell(aPlayerOne, aTokenOne, aPlayerTwo, aTokenTwo);
  }
  bool isBlockedByJointToken(const lg::Player& aPlayer, int aToken, int aNewPosition) override {
    return _answers.isBlockedByJointToken(aPlayer, aToken, aNewPosition);
  }
  bool canKillToken(const lg::Player& aPlayerAttaker, int aTokenAttaker, const lg::Player& aPlayerTarget,
                    int aTokenTarget, int aNewPosition) override {
    return _answers.canKillToken(aPlayerAttaker, aTokenAttaker, aPlayerTarget, aTokenTarget, aNewPosition);
  }

  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  // Binds the match screen of the loaded scenes once, when there is one; the seats find their pawns
  // when they start, so this waits for the first match.
  void _findScreen();
  engine::Routine _delayed(std::function<void()> action, float seconds, std::uint64_t match);

  std::unique_ptr<lg::GameplayManager> _gameplay;
  std::uint64_t _matchSerial = 0;
  std::array<SeatSlot, 4> _seats;
  std::vector<engine::Subscription> _pawnTaps;
  SeatBinding _binding{*this};
  BoardAnswers _answers{*this};
  TokenEventQueue _events{*this};
  Ranking _ranking{*this};
  TurnControl _turns{*this};
  PowerUps _powerUps{*this};
  MatchChat _chat{*this};
  MatchSession _session{*this};
  MatchScreenLink _screen{*this};
  PrivateTable _private{*this};
};

}  // namespace Kestrune::Tumbleyard
