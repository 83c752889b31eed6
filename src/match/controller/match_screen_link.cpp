/*
 * Connects the match controller to the screens of a match: seat widgets and their buttons, the
 * chat button, win amounts, the end screen and the effect for a pawn that gets home. Attaching
 * comes first and wires each seat's buttons to the controller's parts. The screens are then
 * reached through stored references that are tested at each use, so a call for a missing screen
 * does nothing.
 */
#include "match/controller/match_screen_link.h"

#include "engine/figure/figure.h"
#include "match/controller/game_controller.h"
#include "match/controller/match_host.h"
#include "match/screens/rank_item_ui.h"
#include "match/ui/screen_analytics.h"
#include "services/share/native_share.h"
#include "toolbox/config/game_config.h"
#include "toolbox/timers/timer_manager.h"
#include "toolkit/localization/vox_localization.h"

namespace Kestrune::Tumbleyard {

using CorbelEngine::Localization::VoxLocalization;
namespace timer = ToolBox::Common::Utilities::Timer;

namespace {
std::string MarketingURL() {
  // Without a loaded configuration the link is empty, and the shared message ends after its dash.
  std::shared_ptr<GameConfig> config = GameConfig::Config();
  return config ? config->Generals.MarketingURL : std::string();
}
}  // namespace

void MatchScreenLink::Attach(UI::InGameUI& screen, UI::EndGameUI* endScreen) {
  _screen = &screen;
  _endScreen = endScreen;
  std::vector<UI::PlayerUI*> seats = screen.Players();
  // Stops at the shorter of the two lists, so surplus seats of the screen stay unbound. A null
  // seat is skipped but keeps its index, which leaves the later seats on their own numbers.
  for (std::size_t index = 0; index < seats.size() && index < _widgets.size(); ++index) {
    UI::PlayerUI* seat = seats[index];
    if (seat == nullptr) continue;
    // Has to come before PawnList is read, or a seat that has not looked for its pawns yet could
    // hand over none.
    seat->FindPawnsIfUnset();
    std::array<UI::LudoPawnController*, SeatSlot::kPawnCount> pawns{};
    std::vector<UI::LudoPawnController*> found = seat->PawnList();
    // Places without a pawn stay null, and AttachSeat skips them when it subscribes to taps.
    for (std::size_t pawn = 0; pawn < pawns.size() && pawn < found.size(); ++pawn) pawns[pawn] = found[pawn];
    // The widget is owned here while the seat slot gets a bare pointer, so replacing this entry
    // means attaching the seat again.
    _widgets[index] = std::make_unique<PlayerUISeat>(*seat);
    _controller.AttachSeat(static_cast<int>(index), pawns, seat->PawnColorIndex(), _widgets[index].get(), seat);
    _bindSeatButtons(*seat, static_cast<int>(index));
  }
}

// The callbacks capture the seat's index and look the seat up when they run, so they act on
// whichever player is linked to it in the current match.
void MatchScreenLink::_bindSeatButtons(UI::PlayerUI& seat, int index) {
  // The turn control ignores a tap on a seat that is not the turn's or not played here.
  seat.SetOnClickRollDiceCallback([this] { _controller.Turns()._OnClickLocalPlayerRollDice(); });
  // The player takes the turn back from automatic play.
  seat.SetOnClickBotOnCallback([this, index] { _controller.Seat(index).SetBotOn(false); });
  seat.SetOnClickInviteCallback([this, index](UI::PlayerUI*) { _controller.Private()._onClickInvite(index); });
  // Only the seats played here show their purchases, and the controller checks whose turn it is.
  seat.SetOnClickPowerUpCallback([this, index] { _controller.Purchases()._OnClickPowerUp(_controller.Seat(index)); });
  seat.SetOnClickPlayerInfoCallback([this, index](UI::PlayerUI*) { _onPlayerInfo(index); });
  seat.SetOnClickPowerUpInfoCallback([this] { _controller.Purchases()._OnClickPowerUpInfo(); });
  seat.SetOnClickReplayCallback([this] { _controller.Purchases()._OnClickLocalPlayerUndoRollDice(); });
}

void MatchScreenLink::_onPlayerInfo(int index) {
  const std::shared_ptr<lg::Player>& player = _controller.Seat(index).LinkedPlayer();
  MatchHost* host = _controller.Host();
  // A seat shared on this phone has no account of its own to show.
  if (!player || host == nullptr || player->Type() == lg::PlayerType::Native) return;
  if (player->IsBot()) {
    host->ShowBotProfile(player->UserId(), player->Nickname(), player->Avatar());
  } else {
    host->ShowPlayerProfile(_controller.Binding().IsLocalPlayer(*player), player->UserId());
  }
}

void MatchScreenLink::AttachDialogs(UI::PowerUpInfo* powerUpInfo, UI::InGameChat* chat) {
  _powerUpInfo = powerUpInfo;
  _chat = chat;
}

void MatchScreenLink::SetChatButtonOn(bool on) {
  UI::InGameUI* screen = _screen.Get();
  engine::ui::Button* button = screen ? screen->ChatButton() : nullptr;
  if (button != nullptr) button->SetInteractable(on);
}

// With a bet of 100, two seats show 200 for first place and 0 for second; any other seat count
// shows 300 and 100.
void MatchScreenLink::ShowWinAmounts(std::int64_t bet, int seats) {
  UI::InGameUI* screen = _screen.Get();
  if (screen == nullptr) return;
  const bool twoSeats = seats == 2;
  screen->SetRank1WinAmount((twoSeats ? 2 : 3) * bet);
  screen->SetRank2WinAmount(twoSeats ? 0 : bet);
}

void MatchScreenLink::RegisterUICallbacks() {
  // Runs before the end screen is tested, so the private table gets its callbacks even when there
  // is no end screen.
  _controller.Private().RegisterUICallbacks();
  UI::EndGameUI* endScreen = _endScreen.Get();
  if (endScreen == nullptr) return;
  // The callbacks hold a handle instead of the pointer, so the way to the lobby still works when
  // the end screen is gone by then.
  engine::Handle<UI::EndGameUI> handle(endScreen);
  endScreen->SetOnClickLobbyCallback([this, handle] {
    if (UI::EndGameUI* shown = handle.Get()) shown->Hide();
    _controller.ExitAndShowLobby();
  });
  endScreen->SetOnClickShareCallback([this, handle] {
    if (UI::EndGameUI* shown = handle.Get()) shown->Hide();
    NativeShare::Instance().Share(VoxLocalization::GetValueOf("link_share_message", true) + " - " + MarketingURL(), "",
                                  VoxLocalization::GetValueOf("select_share_app", true), "");
    // The return to the lobby waits half a second after the share call. It goes through
    // callDelayed, so it is dropped if a new match has begun in the meantime.
    _controller.callDelayed([this] { _controller.ExitAndShowLobby(); }, 0.5f);
    UI::ReportClick(engine::Runtime::Current(), "endgame-share", "user-click:endgame:share");
  });
}

void MatchScreenLink::ShowEndGame(const std::vector<RankingData>& rows) {
  UI::EndGameUI* endScreen = _endScreen.Get();
  if (endScreen == nullptr) return;
  endScreen->Show();
  std::vector<UI::RankItemUI*> entries = endScreen->RankEntries();
  // Walks the entries of the screen, not the rows, so that entries without a row are hidden and
  // rows beyond the last entry are left out.
  for (std::size_t row = 0; row < entries.size(); ++row) {
    UI::RankItemUI* entry = entries[row];
    if (entry == nullptr) continue;
    // A row is shown only when its rank matches its place. Ranks 1, 2 and 0 on a screen with four
    // entries fill the first two and hide the others.
    if (row < rows.size() && rows[row].Rank == static_cast<int>(row) + 1 && rows[row].Player) {
      const lg::Player& player = *rows[row].Player;
      entry->Show();
      entry->setData(player.Avatar(), player.Nickname(), "", rows[row].Reward);
      entry->MarkAsOwn(_controller.Binding().IsLocalPlayer(player));
    } else {
      entry->Hide();
    }
  }
}

void MatchScreenLink::ShowHomeEffect() {
  UI::InGameUI* screen = _screen.Get();
  engine::GameObject* effect = screen != nullptr ? screen->PawnToHomeParticleEffect() : nullptr;
  if (effect == nullptr) return;
  effect->SetActive(true);
  if (auto* burst = effect->GetComponent<engine::figure::Figure>()) burst->State().SetAnimation(1, "animation", false);
  // Cancels the timer of an earlier effect, which would otherwise switch off this one too soon
  // when two pawns get home shortly after each other.
  timer::TimerManager::removeTimer(_homeEffectTimer);
  engine::Handle<engine::GameObject> shown(effect);
  _homeEffectTimer = timer::TimerManager::addTimer(timer::TimerType::ONESHOT, timer::TimerClock::REALTIME,
                                                   kHomeEffectSeconds, {}, [shown](std::int64_t, const std::any&) {
                                                     // The effect may be destroyed before the timer
                                                     // fires, so the handle is tested first.
                                                     if (shown) shown->SetActive(false);
                                                   });
}

void MatchScreenLink::CloseMoveSelection() {
  if (UI::InGameUI* screen = _screen.Get()) screen->closeMoveSelectionUI();
}

}  // namespace Kestrune::Tumbleyard
