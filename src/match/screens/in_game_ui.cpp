/*
 * Fills the match screen's labels, images and panels, and passes its button presses on to
 * callbacks. Show prepares the board and the input blocker before the base screen appears. The
 * setters skip a label or image that the scene leaves unset, so a reduced layout still works.
 * Panel state is read from the animated object itself, which means a panel in mid-animation
 * already has an answer. The move-selection close button is the one handled here, by walking the
 * seats and their pawns.
 */
#include "match/screens/in_game_ui.h"

#include "match/ui/game_shell.h"
#include "match/widgets/tall_screen.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/vox_localization.h"

namespace Kestrune::Tumbleyard::UI {

using CorbelEngine::Localization::VoxLocalization;

void InGameUI::Describe(engine::TypeBuilder<InGameUI>& t) {
  // The strings are the names the scene binds to, so renaming one means changing the scene too.
  // Handles registered with Required are used without a test in Show and ScaleBoard; those
  // registered with Field are tested before each use.
  t.Base<Screen>("Screen")
      .Field("bgImage", &InGameUI::m_BGImage)
      .Field("boardImage", &InGameUI::m_BoardImage)
      .Required("boardParentPanel", &InGameUI::m_BoardParentPanel)
      .Field("pawnToHomeParticle", &InGameUI::m_PawnToHomeParticle)
      .Field("exitPanel", &InGameUI::_exitPanelTween)
      .Field("infoPanel", &InGameUI::_infoPanelTween)
      .Field("winPanel", &InGameUI::_winPanelTween)
      .Field("rank1WinAmount", &InGameUI::_rank1WinAmount)
      .Field("rank2WinAmount", &InGameUI::_rank2WinAmount)
      .Field("gemsText", &InGameUI::_gemsText)
      .Field("variationText", &InGameUI::_variationText)
      .Field("teamUpText", &InGameUI::_teamUpText)
      .Field("chatButton", &InGameUI::m_ChatButton)
      .Required("players", &InGameUI::_players)
      .Required("diceSprite", &InGameUI::_diceSprite)
      .Required("moveSelectionInputBlocker", &InGameUI::m_MoveSelectionInputBlocker)
      .Field("privateCodePanel", &InGameUI::_privateCodeTween)
      .Field("privateCodeText", &InGameUI::_privateCodeText)
      .Handler("OnClickBuyGems", &InGameUI::OnClickBuyGems)
      .Handler("OnClickGameRulesInfo", &InGameUI::OnClickGameRulesInfo)
      .Handler("OnClickSettings", &InGameUI::OnClickSettings)
      .Handler("OnClickResume", &InGameUI::OnClickResume)
      .Handler("OnClickExitToLobby", &InGameUI::OnClickExitToLobby)
      .Handler("OnClickOpenChat", &InGameUI::OnClickOpenChat)
      .Handler("OnClickPrivateCodeShareGeneric", &InGameUI::OnClickPrivateCodeShareGeneric)
      .Handler("OnClickPrivateCodeShareWhatsApp", &InGameUI::OnClickPrivateCodeShareWhatsApp)
      .Handler("OnClickPrivateCodeShareFB", &InGameUI::OnClickPrivateCodeShareFB)
      .Handler("OnClickPrivateCodeLobby", &InGameUI::OnClickPrivateCodeLobby)
      .Handler("OnClickCloseMoveSelectionUI", &InGameUI::OnClickCloseMoveSelectionUI);
}

void InGameUI::Show() {
  ScaleBoard();
  // A blocker left on from an earlier showing would otherwise still be active when the screen
  // comes up.
  m_MoveSelectionInputBlocker->SetActive(false);
  Screen::Show();
  GameShell* shell = GameShell::Current();
  // The shell can be absent, and the sound setting is read at each Show, so music starts only if
  // sounds are on at that moment.
  if (shell != nullptr && shell->SoundsOn()) shell->PlayInGameMusic();
}

void InGameUI::Hide() { Screen::Hide(); }

void InGameUI::OnPanelClosed() {
  if (m_MoveSelectionInputBlocker) m_MoveSelectionInputBlocker->SetActive(false);
}

void InGameUI::ScaleBoard() {
  // Tall screens get the smaller board, 1.15 against 1.35. The scale is set outright rather than
  // multiplied, so repeated calls do not add up.
  const float scale = IsTallScreen(GetRuntime()) ? kTallBoardScale : kBoardScale;
  m_BoardParentPanel->Rect().SetLocalScale({scale, scale, scale});
}

void InGameUI::SetBGImage(std::string url) {
  if (m_BGImage) m_BGImage->setImage(std::move(url));
}

void InGameUI::SetBoardImage(std::string url) {
  if (m_BoardImage) m_BoardImage->setImage(std::move(url));
}

void InGameUI::SetVariation(std::string text) {
  if (_variationText) _variationText->SetText(std::move(text));
}

void InGameUI::SetTeamUpText(std::string text) {
  if (_teamUpText) _teamUpText->SetText(std::move(text));
}

void InGameUI::SetGems(std::int64_t gems) {
  if (_gemsText) _gemsText->SetText(MiscUtility::ConvertToCurrencyStringFrom10K(gems));
}

void InGameUI::SetRank1WinAmount(std::int64_t amount) { SetWinAmount(_rank1WinAmount, amount); }
void InGameUI::SetRank2WinAmount(std::int64_t amount) { SetWinAmount(_rank2WinAmount, amount); }

// An amount of 0 hides the label's parent, and with it the whole row, while 500 shows it again.
// The text is set in both cases, so a hidden row never keeps an old amount.
void InGameUI::SetWinAmount(const engine::Handle<engine::ui::Label>& label, std::int64_t amount) {
  if (!label) return;
  if (engine::GameObject* row = label->Owner().Parent()) row->SetActive(amount != 0);
  label->SetText(VoxLocalization::GetFormatedValueOf("win_amount", amount));
}

std::vector<PlayerUI*> InGameUI::Players() const {
  std::vector<PlayerUI*> seats;
  // Empty handles stay in the list as null, which keeps position equal to seat number. Callers
  // must therefore test each entry.
  for (const auto& seat : _players) seats.push_back(seat.Get());
  return seats;
}

// A panel is closed only at a horizontal scale of exactly 0 or below. At 0.01, while still growing
// or shrinking, it counts as open; an unset panel counts as closed.
bool InGameUI::IsScaledOpen(const engine::Handle<engine::tween::TweenAnimation>& panel) {
  return panel && panel->TargetObject().Rect().LocalScale().x > 0;
}

bool InGameUI::IsExitPanelOpen() const { return IsScaledOpen(_exitPanelTween); }
bool InGameUI::IsInfoPanelOpen() const { return IsScaledOpen(_infoPanelTween); }
bool InGameUI::IsPrivateCodePanelOpen() const { return IsScaledOpen(_privateCodeTween); }

bool InGameUI::IsWinPanelOpen() const {
  // This panel slides instead of scaling, so its height decides: at y = 2000 it is closed, at 1999
  // it is already open.
  return _winPanelTween && _winPanelTween->TargetObject().Rect().AnchoredPosition().y < kWinPanelClosedY;
}

void InGameUI::CloseExitPanel() {
  // The open test also proves that the handle is set, so the animation can be used without another
  // check.
  if (IsExitPanelOpen()) _exitPanelTween->DOPlayBackwards();
}

void InGameUI::ShowPrivateCodePanel(std::string aCodeText) {
  // The text goes in before the animation starts, so the panel never slides in with the previous
  // code.
  if (_privateCodeText) _privateCodeText->SetText(std::move(aCodeText));
  if (_privateCodeTween) _privateCodeTween->DOPlayForward();
}

void InGameUI::HidePrivateCodePanel() {
  if (_privateCodeTween) _privateCodeTween->DOPlayBackwards();
}

void InGameUI::closeMoveSelectionUI() {
  for (auto* seat : Players()) {
    // IsShown turns true only when a seat's opening transition completes, so a seat still opening
    // is skipped as well.
    if (seat == nullptr || !seat->IsShown()) continue;
    for (auto* pawn : seat->PawnList()) {
      // PawnList leaves out empty handles, so the pawn needs no null test, unlike the seat above.
      if (pawn->IsMoveSelectionUIShown()) pawn->HideMoveSelectionUI();
    }
  }
}

void InGameUI::OnClickBuyGems() { InvokeIfSet(_onBuyGems); }
void InGameUI::OnClickGameRulesInfo() { InvokeIfSet(_onGameRules); }
void InGameUI::OnClickSettings() { InvokeIfSet(_onSettings); }
void InGameUI::OnClickResume() { InvokeIfSet(_onResume); }
void InGameUI::OnClickExitToLobby() { InvokeIfSet(_onExitToLobby); }
void InGameUI::OnClickOpenChat() { InvokeIfSet(_onOpenChat); }
void InGameUI::OnClickPrivateCodeShareGeneric() { InvokeIfSet(_onShareGeneric); }
void InGameUI::OnClickPrivateCodeShareWhatsApp() { InvokeIfSet(_onShareWhatsApp); }
void InGameUI::OnClickPrivateCodeShareFB() { InvokeIfSet(_onShareFB); }
void InGameUI::OnClickPrivateCodeLobby() { InvokeIfSet(_onPrivateCodeLobby); }
void InGameUI::OnClickCloseMoveSelectionUI() { closeMoveSelectionUI(); }

}  // namespace Kestrune::Tumbleyard::UI
