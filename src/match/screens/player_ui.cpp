/*
 * Runs one seat of the match: it finds the seat's pawns, shows and hides the panel, cycles avatars
 * while searching, and reports taps through callbacks. Awake quiets the figures, Start collects
 * the pawns and subscribes to their taps, and OnDestroy stops the timers. Work that finishes
 * later, such as transitions, timer ticks and taps, holds a handle to the seat and tests it first,
 * because the seat may be gone by then. Timer ids share one convention, with -1 for no timer.
 */
#include "match/screens/player_ui.h"

#include <algorithm>

#include "gameplay/rules/application.h"
#include "match/screens/in_game_ui.h"
#include "match/ui/game_shell.h"
#include "toolbox/config/game_config.h"
#include "toolbox/timers/timer_manager.h"
#include "toolbox/util/helpers.h"
#include "toolkit/localization/vox_localization.h"

namespace Kestrune::Tumbleyard::UI {

namespace Timer = ToolBox::Common::Utilities::Timer;
using CorbelEngine::Localization::VoxLocalization;

void PlayerUI::Describe(engine::TypeBuilder<PlayerUI>& t) {
  // Handles bound with Required are used untested in this file, while those bound with Field are
  // tested first, directly or inside SetActive. Moving an entry from Required to Field means
  // adding such tests.
  t.Required("mainPanel", &PlayerUI::m_MainPanel)
      .Field("transition", &PlayerUI::m_TransitionTween)
      .Field("homeLock", &PlayerUI::_homeLock)
      .Field("playerPanelObjects", &PlayerUI::_playerPanelObjects)
      .Field("invitePanelObjects", &PlayerUI::_invitePanelObjects)
      .Required("avatar", &PlayerUI::m_Avatar)
      .Required("name", &PlayerUI::_name)
      .Field("pawnColorIndex", &PlayerUI::_PawnColorIndex)
      .Field("medal", &PlayerUI::_medalSkeletonGraphic)
      .Field("replayButton", &PlayerUI::_replayButton)
      .Field("botOn", &PlayerUI::_botOn)
      .Field("replayButtonAmount", &PlayerUI::_replayButtonAmount)
      .Field("powerUpButton", &PlayerUI::_powerUpButton)
      .Field("powerUpButtonAmount", &PlayerUI::_powerUpButtonAmount)
      .Field("powerUpButtonLeft", &PlayerUI::_powerUpButtonLeft)
      .Field("powerUpTransition", &PlayerUI::_PowerUpTransitionTween)
      .Field("powerUpToggleGroup", &PlayerUI::_PowerUpToggleGroup)
      .Field("powerUpToggles", &PlayerUI::_PowerUpToggles)
      .Field("powerUpInfoButton", &PlayerUI::_PowerUpInfoButton)
      .Field("xp", &PlayerUI::_xpSkeletonGraphic)
      .Field("pawns", &PlayerUI::Pawns)
      .Field("findPawns", &PlayerUI::_findPawns)
      .Field("pawnCorner", &PlayerUI::_pawnCorner)
      .Field("emoji", &PlayerUI::_emoji)
      .Field("emojiFigure", &PlayerUI::_emojiSkeletonGraphic)
      .Field("emojiShow", &PlayerUI::_emojiShowTween)
      .Field("chatText", &PlayerUI::_chatText)
      .Field("chatTextShow", &PlayerUI::_chatTextShowTween)
      .Required("diceFigure", &PlayerUI::_diceSkeletonGraphic)
      .Required("diceImage", &PlayerUI::_diceImage)
      .Field("diceButton", &PlayerUI::_diceButton)
      .Field("miniDice", &PlayerUI::m_DiceRolls)
      .Field("turnArrow", &PlayerUI::_TurnArrow)
      .Required("turnSlider", &PlayerUI::_TurnSlider)
      .Field("turnCard", &PlayerUI::_turnCard)
      .Field("nameColor", &PlayerUI::_nameColor)
      .Field("turnNameColor", &PlayerUI::_turnNameColor)
      .Field("diceAnimation", &PlayerUI::_diceAnimation)
      .Handler("OnClickInvite", &PlayerUI::OnClickInvite)
      .Handler("OnClickPlayerInfo", &PlayerUI::OnClickPlayerInfo)
      .Handler("OnClickBotOn", &PlayerUI::OnClickBotOn)
      .Handler("OnClickReplay", &PlayerUI::OnClickReplay)
      .Handler("OnClickPowerUp", &PlayerUI::OnClickPowerUp)
      .Handler("OnClickPowerUpInfo", &PlayerUI::OnClickPowerUpInfo)
      .Handler("OnClickChat", &PlayerUI::OnClickChat)
      .Handler("OnClickRollDice", &PlayerUI::OnClickRollDice)
      .Handler("TogglePowerUpUI", &PlayerUI::TogglePowerUpUI);
}

void PlayerUI::Awake() {
  for (const auto& figure : {_xpSkeletonGraphic, _emojiSkeletonGraphic}) {
    if (!figure) continue;
    // The figure is initialised before its state is touched; clearing the tracks then leaves it
    // with nothing playing until an effect asks for it.
    figure->Initialize();
    figure->State().ClearTracks();
  }
  // The owner can be taken only from a figure that exists; otherwise a null handle goes in and
  // SetActive ignores it.
  SetActive(_xpSkeletonGraphic ? engine::Handle<engine::GameObject>(&_xpSkeletonGraphic->Owner()) : nullptr, false);
}

// Climbs from the seat's own object to the nearest one carrying InGameUI, or to the topmost object
// if none does, and searches below it. This keeps the pawns of another match screen out of the
// list.
void PlayerUI::FindPawns() {
  const engine::GameObject* root = &Owner();
  while (root->Parent() != nullptr && root->GetComponent<InGameUI>() == nullptr) root = root->Parent();
  // Starting from an empty list keeps a second call from adding the same pawns twice.
  Pawns.clear();
  for (auto* pawn : root->GetComponentsInChildren<LudoPawnController>(true)) {
    if (pawn->Corner() == _pawnCorner) Pawns.emplace_back(pawn);
  }
  // The search order need not match token order: pawns found as 2, 0, 3, 1 end up as 0, 1, 2, 3.
  std::sort(Pawns.begin(), Pawns.end(), [](const auto& a, const auto& b) { return a->Index() < b->Index(); });
}

// Cheap to repeat: once the list has entries, or if the seat is not set to look for pawns, nothing
// happens. Pawns assigned in the scene are therefore never replaced.
void PlayerUI::FindPawnsIfUnset() {
  if (_findPawns && Pawns.empty()) FindPawns();
}

void PlayerUI::Start() {
  // Must come before the loop below, since a pawn that joins the list later gets no tap
  // subscription.
  FindPawnsIfUnset();
  _diceSkeletonGraphic->Initialize();
  engine::Handle<PlayerUI> self = this;
  for (const auto& pawn : Pawns) {
    if (!pawn) continue;
    engine::Handle<LudoPawnController> tapped = pawn;
    _pawnTaps.push_back(pawn->OnClickCallback().Subscribe([self, tapped] {
      // The callback is looked up at the moment of the tap, so it may be installed or replaced
      // after Start.
      if (self && tapped) InvokeIfSet(self->_onClickPawn, tapped.Get());
    }));
  }
}

void PlayerUI::OnDestroy() {
  RemoveTimer(_loopSoundTimer);
  RemoveTimer(_DiceFaceResetTime);
  RemoveTimer(_searchingTimerID);
}

// Sets the panel contents first, then plays the opening transition and clears what the last turn
// left behind. With a transition, IsShown stays false until it completes; without one it is true
// at once.
void PlayerUI::Show(bool bShowInvite, bool a_bShowSearching) {
  SetShowInvite(bShowInvite);
  SetShowSearching(a_bShowSearching);
  m_MainPanel->SetActive(true);
  if (m_TransitionTween) {
    engine::Handle<PlayerUI> self = this;
    // The completion handler is in place before the restart, so even a very short transition
    // reports its end.
    m_TransitionTween->SetOnComplete([self] {
      if (self) self->_bShown = true;
    });
    m_TransitionTween->DORestart();
  } else {
    _bShown = true;
  }
  // Puts the still die image in place of the rolling figure, as between rolls.
  SetActive(&_diceSkeletonGraphic->Owner(), false);
  SetActive(&_diceImage->Owner(), true);
  SetActive(_TurnArrow, false);
  ShowTurnLook(false);
  SetReplayButtonVisible(false);
  SetPowerUpButtonVisible(false);
  ClearAvailableRollDice();
}

void PlayerUI::Hide() {
  engine::Handle<PlayerUI> self = this;
  // One closing step serves both ways out: directly when there is no transition, or once the
  // transition has rewound. Until then the panel stays active and IsShown stays true.
  auto close = [self] {
    if (!self) return;
    self->m_MainPanel->SetActive(false);
    self->_bShown = false;
  };
  if (!m_TransitionTween) {
    close();
    return;
  }
  m_TransitionTween->SetOnRewind(close);
  m_TransitionTween->DOPlayBackwards();
}

// The two groups of objects are always switched opposite to each other, so the invite button and
// the player's details do not appear together.
void PlayerUI::SetShowInvite(bool show) {
  _InviteShown = show;
  for (const auto& object : _playerPanelObjects) SetActive(object, !show);
  for (const auto& object : _invitePanelObjects) SetActive(object, show);
}

// Turning the search off only stops the timer. The name and the last random avatar stay until
// SetName and SetAvatarURL replace them.
void PlayerUI::SetShowSearching(bool show) {
  if (!show) {
    RemoveTimer(_searchingTimerID);
    return;
  }
  // Without this, a second call would overwrite the id and leave two timers running.
  RemoveTimer(_searchingTimerID);
  const bool local = Ludo::Gameplay::ApplicationLink::CurrentGameType() == Ludo::Gameplay::MatchMode::Local;
  SetName(VoxLocalization::GetValueOf(local ? "settingUp" : "searching", true));
  engine::Handle<PlayerUI> self = this;
  // Ticks every 0.25 seconds, so about four avatars a second. The id is kept so that a tick can
  // tell whether its timer is still the current one.
  _searchingTimerID =
      Timer::TimerManager::addTimer(Timer::TimerType::PERIODIC, Timer::TimerClock::REALTIME, kSearchingAvatarSeconds,
                                    {}, [self](std::int64_t id, const std::any&) {
                                      if (self) {
                                        self->OnSearchingTick(id);
                                      } else {
                                        // With the seat gone, nobody else would stop this timer,
                                        // so the tick ends it by its own id.
                                        Timer::TimerManager::removeTimer(id);
                                      }
                                    });
}

void PlayerUI::OnSearchingTick(std::int64_t id) {
  // A tick of a timer that was replaced or stopped ends that timer.
  if (_searchingTimerID != id) {
    Timer::TimerManager::removeTimer(id);
    return;
  }
  auto config = GameConfig::Config();
  if (!config || config->Avatars().empty()) return;
  const auto& avatars = config->Avatars();
  auto& rng = ToolBox::Common::Utilities::Helpers::getRNG();
  // The bounds are the first and last index: 0 and 7 for eight avatars. An empty list has already
  // returned above, so the upper bound is never -1.
  const int pick = ToolBox::Common::Utilities::Helpers::Range(rng, 0, static_cast<int>(avatars.size()) - 1);
  SetAvatarURL(avatars[static_cast<std::size_t>(pick)]);
}

void PlayerUI::SetAvatarURL(std::string url) { m_Avatar->setImage(std::move(url)); }

void PlayerUI::SetName(std::string name) { _name->SetText(std::move(name)); }

std::string PlayerUI::Name() const { return _name->Text(); }

void PlayerUI::SetMedal(std::shared_ptr<const engine::figure::FigureData> medal) {
  if (!_medalSkeletonGraphic) return;
  if (!medal) {
    _medalSkeletonGraphic->SetEnabled(false);
    return;
  }
  _medalSkeletonGraphic->SetEnabled(true);
  _medalSkeletonGraphic->SetData(std::move(medal));
  // The figure is initialised again after the new data is set and before the animation starts, so
  // that the animation runs on the new medal.
  _medalSkeletonGraphic->Initialize(true);
  _medalSkeletonGraphic->State().SetAnimation(LudoPawnController::kFigureTrack, "animation", true);
}

// The lock and bot markers keep no flag of their own: the object's active state is the answer. A
// seat without the marker reads false even after it was set to true.
bool PlayerUI::HomeLock() const { return _homeLock && _homeLock->ActiveSelf(); }
void PlayerUI::SetHomeLock(bool on) { SetActive(_homeLock, on); }
bool PlayerUI::BotOn() const { return _botOn && _botOn->ActiveSelf(); }
void PlayerUI::SetBotOn(bool on) { SetActive(_botOn, on); }

void PlayerUI::SetReplayButtonVisible(bool visible) {
  // Unlike the markers above, this flag remembers the request even when the seat has no replay
  // button.
  _bReplayButtonVisible = visible;
  SetActive(_replayButton, visible);
}

void PlayerUI::SetReplayButtonAmount(std::string text) {
  if (_replayButtonAmount) _replayButtonAmount->SetText(std::move(text));
}

std::vector<LudoPawnController*> PlayerUI::PawnList() const {
  std::vector<LudoPawnController*> pawns;
  for (const auto& pawn : Pawns) {
    // Empty handles are dropped, so a position in the result can differ from the token index:
    // without pawn 1, pawn 2 sits at position 1. Use the pawn's own Index to identify it.
    if (pawn) pawns.push_back(pawn.Get());
  }
  return pawns;
}

// Reports the seat given by the button, whereas the player info tap below reports this seat.
void PlayerUI::OnClickInvite(PlayerUI* aPlayer) { InvokeIfSet(_onClickInvite, aPlayer); }
void PlayerUI::OnClickPlayerInfo() { InvokeIfSet(_onClickPlayerInfo, this); }
void PlayerUI::OnClickBotOn() { InvokeIfSet(_onClickBotOn); }
void PlayerUI::OnClickReplay() { InvokeIfSet(_onClickReplay); }
void PlayerUI::OnClickPowerUp() { InvokeIfSet(_onClickPowerUp); }
void PlayerUI::OnClickPowerUpInfo() { InvokeIfSet(_onClickPowerUpInfo); }
void PlayerUI::OnClickChat() { InvokeIfSet(_onClickChat); }
void PlayerUI::OnClickRollDice() { InvokeIfSet(_onClickRollDice); }

void PlayerUI::PlaySound(std::string_view key) const { GameShell::Play(key); }

// Takes the id by reference so that the member itself returns to -1, which makes repeated calls
// harmless.
void PlayerUI::RemoveTimer(std::int64_t& id) {
  if (id == -1) return;
  // During shutdown the seat can be destroyed when no runtime is current; the timer manager is
  // then left alone and only the id is cleared.
  if (engine::Runtime::HasCurrent()) Timer::TimerManager::removeTimer(id);
  id = -1;
}

void PlayerUI::SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace Kestrune::Tumbleyard::UI
