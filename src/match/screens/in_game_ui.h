#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/engine.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "match/screens/player_ui.h"
#include "match/ui/screen.h"
#include "match/widgets/image_loading_ui.h"

namespace Kestrune::Tumbleyard::UI {

// The screen a match is played on: the board, the four seats, the die faces, what the first two
// places win, the player's gems, the rule variation, the match's buttons with their slide-in panels,
// and the panel that offers a private table's code for sharing. The match fills it; the application
// installs the callbacks of the match's buttons. The panels keep no flags: whether one is open is
// read off its animation object.
class InGameUI : public Screen {
 public:
  static constexpr std::string_view kTypeName = "InGameUI";
  static void Describe(engine::TypeBuilder<InGameUI>& t);

  static constexpr float kTallBoardScale = 1.15f;
  static constexpr float kBoardScale = 1.35f;
  static constexpr float kTallRatio = 1.9f;
  static constexpr float kWinPanelClosedY = 2000;

  InGameUI() : Screen({.id = "in-game"}) {}

  void Show() override;
  void Hide() override;
  using Screen::Hide;
  void OnBackButtonPressed() override;

  void SetBGImage(std::string url);
  void SetBoardImage(std::string url);
  void SetVariation(std::string text);
  void SetTeamUpText(std::string text);
  void SetGems(std::int64_t gems);
  void SetRank1WinAmount(std::int64_t amount);
  void SetRank2WinAmount(std::int64_t amount);

  // The four seats in seat order; seat 0 is this device's own player.
  std::vector<PlayerUI*> Players() const;
  // Indexed by face value; entry 0 is the blank face.
  const std::vector<engine::SpriteRef>& DiceSprite() const { return _diceSprite; }
  engine::ui::Button* ChatButton() const { return m_ChatButton.Get(); }
  engine::GameObject* PawnToHomeParticleEffect() const { return m_PawnToHomeParticle.Get(); }
  engine::GameObject* MoveSelectionInputBlocker() const { return m_MoveSelectionInputBlocker.Get(); }

  bool IsExitPanelOpen() const;
  bool IsInfoPanelOpen() const;
  bool IsWinPanelOpen() const;
  bool IsPrivateCodePanelOpen() const;
  float StartTime() const { return StartShowTime(); }

  void CloseExitPanel();
  void ShowPrivateCodePanel(std::string aCodeText);
  void HidePrivateCodePanel();
  // Closes every pawn's roll choice on every shown seat.
  void closeMoveSelectionUI();

  // Callbacks; each button does nothing while its callback is unset.
  void SetOnBuyGemsClickedCallback(Action callback) { _onBuyGems = std::move(callback); }
  void SetOnClickGameRulesCallback(Action callback) { _onGameRules = std::move(callback); }
  void SetOnClickSettingsCallback(Action callback) { _onSettings = std::move(callback); }
  void SetOnClickResumeCallback(Action callback) { _onResume = std::move(callback); }
  void SetOnClickExitToLobbyCallback(Action callback) { _onExitToLobby = std::move(callback); }
  void SetOnClickOpenChatCallback(Action callback) { _onOpenChat = std::move(callback); }
  void SetOnClickPrivateCodeShareGenericCallback(Action callback) { _onShareGeneric = std::move(callback); }
  void SetOnClickPrivateCodeShareWhatsAppCallback(Action callback) { _onShareWhatsApp = std::move(callback); }
  void SetOnClickPrivateCodeShareFBCallback(Action callback) { _onShareFB = std::move(callback); }
  void SetOnClickPrivateCodeLobbyCallback(Action callback) { _onPrivateCodeLobby = std::move(callback); }

  // Button handlers, bound in the scene.
  void OnClickBuyGems();
  void OnClickGameRulesInfo();
  void OnClickSettings();
  void OnClickResume();
  void OnClickExitToLobby();
  void OnClickOpenChat();
  void OnClickPrivateCodeShareGeneric();
  void OnClickPrivateCodeShareWhatsApp();
  void OnClickPrivateCodeShareFB();
  void OnClickPrivateCodeLobby();
  void OnClickCloseMoveSelectionUI();

 protected:
  void OnPanelClosed() override;

 private:
  void ScaleBoard();
  bool CloseFirstMoveSelection();
  void AskToExit();
  static bool IsScaledOpen(const engine::Handle<engine::tween::TweenAnimation>& panel);
  static void SetWinAmount(const engine::Handle<engine::ui::Label>& label, std::int64_t amount);

  engine::Handle<ImageLoadingUI> m_BGImage;
  engine::Handle<ImageLoadingUI> m_BoardImage;
  engine::Handle<engine::GameObject> m_BoardParentPanel;
  engine::Handle<engine::GameObject> m_PawnToHomeParticle;
  engine::Handle<engine::tween::TweenAnimation> _exitPanelTween;
  engine::Handle<engine::tween::TweenAnimation> _infoPanelTween;
  engine::Handle<engine::tween::TweenAnimation> _winPanelTween;
  engine::Handle<engine::ui::Label> _rank1WinAmount;
  engine::Handle<engine::ui::Label> _rank2WinAmount;
  engine::Handle<engine::ui::Label> _gemsText;
  engine::Handle<engine::ui::Label> _variationText;
  engine::Handle<engine::ui::Label> _teamUpText;
  engine::Handle<engine::ui::Button> m_ChatButton;
  std::vector<engine::Handle<PlayerUI>> _players;
  std::vector<engine::SpriteRef> _diceSprite;
  engine::Handle<engine::GameObject> m_MoveSelectionInputBlocker;
  engine::Handle<engine::tween::TweenAnimation> _privateCodeTween;
  engine::Handle<engine::ui::Label> _privateCodeText;

  Action _onBuyGems;
  Action _onGameRules;
  Action _onSettings;
  Action _onResume;
  Action _onExitToLobby;
  Action _onOpenChat;
  Action _onShareGeneric;
  Action _onShareWhatsApp;
  Action _onShareFB;
  Action _onPrivateCodeLobby;
};

}  // namespace Kestrune::Tumbleyard::UI
