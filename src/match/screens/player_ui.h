#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/engine.h"
#include "engine/figure/figure.h"
#include "engine/figure/figure_data.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "gameplay/seats/player.h"
#include "match/board/ludo_pawn_controller.h"
#include "match/ui/ui_base.h"
#include "match/widgets/image_loading_ui.h"

namespace Kestrune::Tumbleyard::UI {

// One seat of the match screen: the player's avatar, name and medal, the die with the rolls still to
// use, the turn ring, the chat and emoticon bubbles, the auto-play and home-lock markers, the undo and
// power-up buttons; or, in place of a player, a button to invite a friend or a searching state. It
// holds no game logic: the match links it to a player, sets what it shows and installs its callbacks;
// the seat only animates, times its own effects and reports taps, its pawns' taps included.
class PlayerUI : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "PlayerUI";
  static void Describe(engine::TypeBuilder<PlayerUI>& t);

  static constexpr float VIBRATION_THRESHOLD = 0.25f;
  static constexpr float kFaceResetSeconds = 2.2f;
  static constexpr float kSearchingAvatarSeconds = 0.25f;
  static constexpr float kBubbleSeconds = 5.0f;
  static constexpr int kMiniDiceCount = 6;

  using SeatCallback = std::function<void(PlayerUI*)>;
  using PawnCallback = std::function<void(LudoPawnController*)>;
  using PlayerRef = std::shared_ptr<Ludo::Gameplay::Player>;

  // Show and hide; a seat counts as shown once its transition has completed.
  void Show(bool bShowInvite, bool a_bShowSearching);
  void Hide();
  bool IsShown() const { return _bShown; }
  bool InviteShown() const { return _InviteShown; }
  void SetShowInvite(bool show);
  void SetShowSearching(bool show);

  // The player shown.
  const PlayerRef& LinkedPlayer() const { return _linkedPlayer; }
  void SetLinkedPlayer(PlayerRef player) { _linkedPlayer = std::move(player); }
  void SetAvatarURL(std::string url);
  void SetName(std::string name);
  std::string Name() const;
  int PawnColorIndex() const { return _PawnColorIndex; }
  // No medal hides the figure.
  void SetMedal(std::shared_ptr<const engine::figure::FigureData> medal);
  bool HomeLock() const;
  void SetHomeLock(bool on);
  bool BotOn() const;
  void SetBotOn(bool on);

  // The die: face 0 is blank between rolls; any other valid face also ends a roll.
  void SetDice(int value);
  void rollDice(bool aPlayLoopSound);
  void StopRolling();
  bool IsDiceRolling() const { return _isDiceRolling; }
  bool DiceInteractable() const;
  void SetDiceInteractable(bool interactable);
  void ClearAvailableRollDice();
  void AddAvailableRollDice(int a_iValue);
  engine::GameObject* DiceRoll(int number) const;  // 1 to 6

  // The turn ring, counting down from full.
  void startTurnAnimation(float aDuration, bool bShowArrow, bool bVibrate, bool bResetDiceToZero,
                          bool bResetSliderToZero);
  void stopTurnAnimation(bool aResetToZero);
  float TurnProgress() const;
  void SetTurnProgress(float progress);
  bool IsTurnArrowActive() const;

  // Chat and emoticon bubbles, each closing by itself a while after the last one opened.
  void ShowChatText(std::string aMessage);
  void ShowAnimatedEmoji(std::shared_ptr<const engine::figure::FigureData> anim);
  void ShowEmoji(std::string aURL);
  void HideChat();
  // What the bubbles show: the last text, and the figure of the last emoticon.
  std::string ChatText() const { return _chatText ? _chatText->Text() : std::string(); }
  const engine::figure::Figure* EmoticonFigure() const { return _emojiSkeletonGraphic.Get(); }

  void PlayXPAnimation(bool bPlaySound);

  // The undo and power-up buttons and the power-up panel.
  bool ReplayButtonVisible() const { return _bReplayButtonVisible; }
  void SetReplayButtonVisible(bool visible);
  void SetReplayButtonAmount(std::string text);
  bool PowerUpButtonVisible() const { return _bPowerUpButtonVisible; }
  void SetPowerUpButtonVisible(bool visible);
  void SetPowerUpButtonAmount(std::string text);
  void SetPowerUpButtonLeft(std::int64_t left);
  bool PowerUpUIShown() const { return _bPowerUpUIShown; }
  void TogglePowerUpUI();
  void ShowPowerUpUI(bool bShowFlag);
  void PowerUpToggleShakeEffect();
  void ResetPowerUpSelection();
  engine::ui::ToggleGroup* PowerUpToggleGroup() const { return _PowerUpToggleGroup.Get(); }
  // Even, Odd, High and Low, in that order.
  std::vector<engine::ui::Toggle*> PowerUpToggles() const;

  // The seat's pawns in token order.
  std::vector<LudoPawnController*> PawnList() const;
  // A seat given no pawns takes those of its corner now rather than when it starts, which a hidden
  // seat has not done yet.
  void FindPawnsIfUnset();

  // Callbacks the match installs; a button whose callback is unset does nothing.
  const SeatCallback& OnClickInviteCallback() const { return _onClickInvite; }
  void SetOnClickInviteCallback(SeatCallback callback) { _onClickInvite = std::move(callback); }
  const SeatCallback& OnClickPlayerInfoCallback() const { return _onClickPlayerInfo; }
  void SetOnClickPlayerInfoCallback(SeatCallback callback) { _onClickPlayerInfo = std::move(callback); }
  const Action& OnClickBotOnCallback() const { return _onClickBotOn; }
  void SetOnClickBotOnCallback(Action callback) { _onClickBotOn = std::move(callback); }
  const Action& OnClickReplayCallback() const { return _onClickReplay; }
  void SetOnClickReplayCallback(Action callback) { _onClickReplay = std::move(callback); }
  const Action& OnClickPowerUpCallback() const { return _onClickPowerUp; }
  void SetOnClickPowerUpCallback(Action callback) { _onClickPowerUp = std::move(callback); }
  const Action& OnClickPowerUpInfoCallback() const { return _onClickPowerUpInfo; }
  void SetOnClickPowerUpInfoCallback(Action callback) { _onClickPowerUpInfo = std::move(callback); }
  const Action& OnClickChatCallback() const { return _onClickChat; }
  void SetOnClickChatCallback(Action callback) { _onClickChat = std::move(callback); }
  const Action& OnClickRollDiceCallback() const { return _onClickRollDice; }
  void SetOnClickRollDiceCallback(Action callback) { _onClickRollDice = std::move(callback); }
  const PawnCallback& OnClickPawn() const { return _onClickPawn; }
  void SetOnClickPawn(PawnCallback callback) { _onClickPawn = std::move(callback); }

  // Button handlers, bound in the scene.
  void OnClickInvite(PlayerUI* aPlayer);
  void OnClickPlayerInfo();
  void OnClickBotOn();
  void OnClickReplay();
  void OnClickPowerUp();
  void OnClickPowerUpInfo();
  void OnClickChat();
  void OnClickRollDice();

  void PlaySound(std::string_view key) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  std::vector<engine::Handle<LudoPawnController>> Pawns;

 private:
  // A seat given no pawns takes the four of its board corner that share its screen, in token order.
  void FindPawns();
  bool _findPawns = false;
  BoardCorner _pawnCorner = BoardCorner::BottomLeft;

 private:
  engine::Routine LowTimeAlarm();
  engine::Routine HideChatLater();
  void ScheduleHideChat();
  void OnSearchingTick(std::int64_t id);
  void StartLoopSoundTimer();
  void StartFaceResetTimer();
  void RemoveTimer(std::int64_t& id);
  void SetActive(const engine::Handle<engine::GameObject>& object, bool active);
  void ShowTurnLook(bool onTurn);
  const std::vector<engine::SpriteRef>* DiceSprites() const;
  engine::SpriteRef DiceFace(int value) const;
  int DiceFaceCount() const;

  PlayerRef _linkedPlayer;
  engine::Handle<engine::GameObject> _homeLock;
  std::vector<engine::Handle<engine::GameObject>> _playerPanelObjects;
  std::vector<engine::Handle<engine::GameObject>> _invitePanelObjects;
  bool _InviteShown = false;
  engine::Handle<ImageLoadingUI> m_Avatar;
  engine::Handle<engine::ui::Label> _name;
  int _PawnColorIndex = 0;
  engine::Handle<engine::figure::Figure> _medalSkeletonGraphic;
  engine::Handle<engine::GameObject> _replayButton;
  bool _bReplayButtonVisible = false;
  engine::Handle<engine::GameObject> _botOn;
  engine::Handle<engine::ui::Label> _replayButtonAmount;
  engine::Handle<engine::GameObject> _powerUpButton;
  bool _bPowerUpButtonVisible = false;
  engine::Handle<engine::ui::Label> _powerUpButtonAmount;
  engine::Handle<engine::ui::Label> _powerUpButtonLeft;
  engine::Handle<engine::tween::TweenAnimation> _PowerUpTransitionTween;
  engine::Handle<engine::ui::ToggleGroup> _PowerUpToggleGroup;
  std::vector<engine::Handle<engine::ui::Toggle>> _PowerUpToggles;
  bool _bPowerUpUIShown = false;
  engine::Handle<engine::GameObject> _PowerUpInfoButton;
  engine::Handle<engine::figure::Figure> _xpSkeletonGraphic;
  engine::Handle<ImageLoadingUI> _emoji;
  engine::Handle<engine::figure::Figure> _emojiSkeletonGraphic;
  engine::Handle<engine::tween::TweenAnimation> _emojiShowTween;
  engine::Handle<engine::ui::Label> _chatText;
  engine::Handle<engine::tween::TweenAnimation> _chatTextShowTween;
  engine::Handle<engine::figure::Figure> _diceSkeletonGraphic;
  engine::Handle<engine::ui::Image> _diceImage;
  engine::Handle<engine::ui::Button> _diceButton;
  bool _isDiceRolling = false;
  std::int64_t _loopSoundTimer = -1;
  std::vector<engine::Handle<engine::ui::Image>> m_DiceRolls;  // the six mini dice
  engine::Handle<engine::GameObject> _TurnArrow;
  engine::Handle<engine::ui::Slider> _TurnSlider;
  bool _bAbortTurnTimer = false;
  bool _vibrateAlarmRunning = false;
  std::int64_t _DiceFaceResetTime = -1;
  engine::Handle<engine::GameObject> m_MainPanel;
  engine::Handle<engine::tween::TweenAnimation> m_TransitionTween;
  bool _bShown = false;
  std::int64_t _searchingTimerID = -1;
  engine::RoutineId _hideChatRoutine = 0;
  // The card and name colour that set apart the seat whose turn it is.
  engine::Handle<engine::GameObject> _turnCard;
  engine::gfx::Color _nameColor{1, 1, 1, 1};
  engine::gfx::Color _turnNameColor{0.227f, 0.149f, 0.125f, 1};
  std::string _diceAnimation = "animation";
  std::vector<engine::Subscription> _pawnTaps;

  SeatCallback _onClickInvite;
  SeatCallback _onClickPlayerInfo;
  Action _onClickBotOn;
  Action _onClickReplay;
  Action _onClickPowerUp;
  Action _onClickPowerUpInfo;
  Action _onClickChat;
  Action _onClickRollDice;
  PawnCallback _onClickPawn;
};

}  // namespace Kestrune::Tumbleyard::UI
