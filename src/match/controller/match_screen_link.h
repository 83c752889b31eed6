#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "match/controller/player_ui_seat.h"
#include "match/controller/token_events.h"
#include "match/screens/end_game_ui.h"
#include "match/screens/in_game_chat.h"
#include "match/screens/in_game_ui.h"
#include "match/screens/power_up_info.h"

namespace Kestrune::Tumbleyard {

class GameController;

// The match screen as the controller reaches it: its four seats with their pawns, bound once, and the
// end screen with the ranking. A controller without a screen (a test device) plays all the same.
class MatchScreenLink {
 public:
  explicit MatchScreenLink(GameController& controller) : _controller(controller) {}

  // Takes the seats of the screen; the end screen may be missing.
  void Attach(UI::InGameUI& screen, UI::EndGameUI* endScreen);
  bool Attached() const { return _screen.Get() != nullptr; }
  UI::InGameUI* Screen() const { return _screen.Get(); }
  UI::EndGameUI* EndScreen() const { return _endScreen.Get(); }
  // The dialogs over the match screen; either may be missing.
  void AttachDialogs(UI::PowerUpInfo* powerUpInfo, UI::InGameChat* chat);
  UI::PowerUpInfo* PowerUpInfo() const { return _powerUpInfo.Get(); }
  UI::InGameChat* Chat() const { return _chat.Get(); }
  void SetChatButtonOn(bool on);
  // What the first two places win at a table of this bet and size.
  void ShowWinAmounts(std::int64_t bet, int seats);

  // Installs the callbacks of the match's screens; run at every entry into a table.
  void RegisterUICallbacks();
  // Shows the end screen with the ranking rows, best first: row a shows the entry of rank a + 1.
  void ShowEndGame(const std::vector<RankingData>& rows);
  void CloseMoveSelection();
  // The burst over the board's middle when a pawn reaches home, gone again after two seconds.
  void ShowHomeEffect();
  static constexpr float kHomeEffectSeconds = 2.0f;

 private:
  void _bindSeatButtons(UI::PlayerUI& seat, int index);
  std::int64_t _homeEffectTimer = -1;
  // A tap on a seat's player: that player's profile, or a computer seat's made-up one.
  void _onPlayerInfo(int index);

  GameController& _controller;
  engine::Handle<UI::InGameUI> _screen;
  engine::Handle<UI::EndGameUI> _endScreen;
  engine::Handle<UI::PowerUpInfo> _powerUpInfo;
  engine::Handle<UI::InGameChat> _chat;
  std::array<std::unique_ptr<PlayerUISeat>, 4> _widgets;
};

}  // namespace Kestrune::Tumbleyard
