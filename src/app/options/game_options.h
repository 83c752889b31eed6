#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/options/game_options_choices.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "match/ui/screen.h"
#include "match/widgets/image_loading_ui.h"

namespace app {

// The screen before a match: the variation, the stake and the number of seats. It draws the choices
// model it is given and reports its buttons to the callbacks the application controller installs.
class GameOptions : public Kestrune::Tumbleyard::UI::Screen {
 public:
  using Action = Kestrune::Tumbleyard::UI::Action;
  using GameType = GameOptionsChoices::GameType;
  static constexpr std::string_view kTypeName = "GameOptions";
  static void Describe(engine::TypeBuilder<GameOptions>& t) {
    t.Base<Screen>("Screen")
        .Field("bgImage", &GameOptions::m_BGImage)
        .Required("headingText", &GameOptions::m_HeadingText)
        .Required("variation", &GameOptions::m_Variation)
        .Required("classicToggle", &GameOptions::m_VariationClassicToggle)
        .Required("masterToggle", &GameOptions::m_VariationMasterToggle)
        .Required("quickToggle", &GameOptions::m_VariationQuickToggle)
        .Required("selectBet", &GameOptions::m_SelectBet)
        .Required("betText", &GameOptions::m_BetText)
        .Required("minusButton", &GameOptions::m_MinusButton)
        .Required("plusButton", &GameOptions::m_PlusButton)
        .Required("seatCount", &GameOptions::m_PlayerInfoOffline)
        .Required("playerInfo", &GameOptions::m_PlayerInfo)
        .Required("playerInfoP1", &GameOptions::m_PlayerInfoP1)
        .Required("playerInfoP2", &GameOptions::m_PlayerInfoP2)
        .Required("playerInfoP3", &GameOptions::m_PlayerInfoP3)
        .Required("playerInfoP4", &GameOptions::m_PlayerInfoP4)
        .Required("playerInfoP1Name", &GameOptions::m_PlayerInfoP1Name)
        .Required("playerInfoP2Name", &GameOptions::m_PlayerInfoP2Name)
        .Required("playerInfoP3Name", &GameOptions::m_PlayerInfoP3Name)
        .Required("playerInfoP4Name", &GameOptions::m_PlayerInfoP4Name)
        .Required("twoSeats", &GameOptions::m_Offline2P)
        .Required("fourSeats", &GameOptions::m_Offline4P)
        .Required("codeJoin", &GameOptions::m_CodeJoin)
        .Required("codeInputField", &GameOptions::m_CodeInputField)
        .Handler("OnClickJoinWithCode", &GameOptions::OnClickJoinWithCode)
        .Handler("OnVariationToggleChanged", &GameOptions::OnVariationToggleChanged)
        .Handler("OnOfflinePlayersCountChanged", &GameOptions::OnOfflinePlayersCountChanged)
        .Handler("OnClickBetMinus", &GameOptions::OnClickBetMinus)
        .Handler("OnClickBetPlus", &GameOptions::OnClickBetPlus)
        .Handler("OnClickClose", &GameOptions::OnClickClose)
        .Handler("OnClickPlay", &GameOptions::OnClickPlay)
        .Handler("OnClickInfo", &GameOptions::OnClickInfo);
  }

  GameOptions() : Screen({.id = "game-options", .transitionId = "transition-fade"}) {}
  void OnBackButtonPressed() override { Hide(); }

  // The model the screen draws and changes; it outlives the screen's use of it.
  void SetChoices(GameOptionsChoices& choices) { _choices = &choices; }
  // What Play is played as, for the stake it hands over.
  void SetMatchMode(std::function<GameOptionsChoices::MatchMode()> mode) { _matchMode = std::move(mode); }

  void SetBGImage(std::string url);
  void SetHeading(std::string text);
  std::string Heading() const;
  void SetVariationOption(bool shown);
  void SetSelectBetOption(bool shown);
  void SetPlayerInfoOfflineOption(bool shown);
  // The field for a friend's table code.
  void SetCodeJoinOption(bool shown);
  // The names of the people sharing the device, one row per seat of the chosen count.
  void SetPlayerInfoOption(bool shown);
  // Seat 1 to 4; empty for any other seat.
  std::string PlayerInfoName(int seat) const;
  void SetPlayerInfoName(int seat, std::string_view name);
  bool VariationClassic() const { return m_VariationClassicToggle && m_VariationClassicToggle->IsOn(); }
  bool VariationMaster() const { return m_VariationMasterToggle && m_VariationMasterToggle->IsOn(); }
  bool VariationQuick() const { return m_VariationQuickToggle && m_VariationQuickToggle->IsOn(); }
  // The variation whose toggle is on, Classic while none is.
  GameType SelectedVariation() const;
  int OfflinePlayers() const { return m_Offline4P && m_Offline4P->IsOn() ? 4 : 2; }
  std::string BetText() const;
  // The toggles into the model: they keep the player's last choice between visits.
  void ReadToggles();
  // The chosen stake and which way it can still step.
  void DrawBet();

  void SetOnClickCloseCallback(Action callback) { OnClickCloseCallback = std::move(callback); }
  void SetOnClickPlayCallback(std::function<void(std::int64_t)> callback) { OnClickPlayCallback = std::move(callback); }
  void SetOnClickInfoCallback(Action callback) { OnClickInfoCallback = std::move(callback); }
  void SetOnClickJoinWithCodeCallback(std::function<void(std::string)> callback) {
    OnClickJoinWithCodeCallback = std::move(callback);
  }

  // The toggle's new state is not consulted: the variation is read from whichever toggle is on, so
  // the order in which a group reports its two changes does not matter.
  void OnVariationToggleChanged(bool /*on*/);
  void OnOfflinePlayersCountChanged(bool /*on*/);
  void OnClickBetMinus();
  void OnClickBetPlus();
  void OnClickClose() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnClickCloseCallback); }
  void OnClickPlay();
  void OnClickInfo() { Kestrune::Tumbleyard::UI::InvokeIfSet(OnClickInfoCallback); }
  // The code as typed: the table's code must match it exactly.
  void OnClickJoinWithCode();

 private:
  void RefreshNameRows();
  const engine::Handle<engine::ui::TextField>* NameField(int seat) const;

  engine::Handle<Kestrune::Tumbleyard::UI::ImageLoadingUI> m_BGImage;
  engine::Handle<engine::ui::Label> m_HeadingText;
  engine::Handle<engine::GameObject> m_Variation;
  engine::Handle<engine::ui::Toggle> m_VariationClassicToggle;
  engine::Handle<engine::ui::Toggle> m_VariationMasterToggle;
  engine::Handle<engine::ui::Toggle> m_VariationQuickToggle;
  engine::Handle<engine::GameObject> m_SelectBet;
  engine::Handle<engine::ui::Label> m_BetText;
  engine::Handle<engine::ui::Button> m_MinusButton;
  engine::Handle<engine::ui::Button> m_PlusButton;
  engine::Handle<engine::GameObject> m_PlayerInfoOffline;
  engine::Handle<engine::ui::Toggle> m_Offline2P;
  engine::Handle<engine::ui::Toggle> m_Offline4P;
  engine::Handle<engine::GameObject> m_PlayerInfo;
  engine::Handle<engine::GameObject> m_PlayerInfoP1;
  engine::Handle<engine::GameObject> m_PlayerInfoP2;
  engine::Handle<engine::GameObject> m_PlayerInfoP3;
  engine::Handle<engine::GameObject> m_PlayerInfoP4;
  engine::Handle<engine::ui::TextField> m_PlayerInfoP1Name;
  engine::Handle<engine::ui::TextField> m_PlayerInfoP2Name;
  engine::Handle<engine::ui::TextField> m_PlayerInfoP3Name;
  engine::Handle<engine::ui::TextField> m_PlayerInfoP4Name;
  engine::Handle<engine::GameObject> m_CodeJoin;
  engine::Handle<engine::ui::TextField> m_CodeInputField;
  GameOptionsChoices* _choices = nullptr;
  std::function<GameOptionsChoices::MatchMode()> _matchMode;
  Action OnClickCloseCallback;
  std::function<void(std::int64_t)> OnClickPlayCallback;
  Action OnClickInfoCallback;
  std::function<void(std::string)> OnClickJoinWithCodeCallback;
};

}  // namespace app
