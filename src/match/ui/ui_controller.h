#pragma once

#include <array>
#include <string_view>

#include "match/ui/screen_slot.h"
#include "match/ui/ui_base.h"
#include "toolbox/core/singleton_behaviour.h"

namespace Kestrune::Tumbleyard::UI {

class MessageDialog;
class ConnectingScreen;
// Screens of the match and of the app, which live above or beside this registry: it knows them by
// their type names and hands them out typed to callers that know them.
class LoadingUI;
class LoginScreenUI;
class MainMenuUI;
class FriendsScreenUI;
class GameOptions;
class IAPScreenUI;
class LuckySpinUI;
class CharacterSelectUI;
class InGameUI;
class InGameChat;
class PowerUpInfo;
class GameInfo;
class LevelUpUI;
class EndGameUI;
class SettingsUI;
class PlayerProfileUI;
class InGameFriends;
class SearchingPlayers;
class RatingDialog;
class MedalInfo;

// The registry of every screen, filled once when it is created at the start of the main scene: the
// loading screen from the first scene's `LoadingInitializator`, every other screen from below the
// main scene's `Initializer`. A screen that is missing leaves its entry empty.
class UIController : public ToolBox::Common::Core::SingletonBehaviour<UIController> {
 public:
  static constexpr std::string_view kTypeName = "UIController";
  static void Describe(engine::TypeBuilder<UIController>& /*type*/) {}

  // Each returns the screen, or none. The template argument only defers the type until the caller,
  // who knows the screen's class, uses it.
  template <class T = UI::MessageDialog>
  T* MessageDialog() const {
    return Get<T>(ScreenSlot::MessageDialog);
  }
  template <class T = ConnectingScreen>
  T* ConnectingOverlay() const {
    return Get<T>(ScreenSlot::ConnectingOverlay);
  }
  template <class T = LoadingUI>
  T* LoadingScreen() const {
    return Get<T>(ScreenSlot::LoadingScreen);
  }
  template <class T = LoginScreenUI>
  T* LoginScreen() const {
    return Get<T>(ScreenSlot::LoginScreen);
  }
  template <class T = MainMenuUI>
  T* MainMenu() const {
    return Get<T>(ScreenSlot::MainMenu);
  }
  template <class T = FriendsScreenUI>
  T* FriendsScreen() const {
    return Get<T>(ScreenSlot::FriendsScreen);
  }
  template <class T = UI::GameOptions>
  T* GameOptions() const {
    return Get<T>(ScreenSlot::GameOptions);
  }
  template <class T = IAPScreenUI>
  T* IAPScreen() const {
    return Get<T>(ScreenSlot::IAPScreen);
  }
  template <class T = LuckySpinUI>
  T* LuckySpin() const {
    return Get<T>(ScreenSlot::LuckySpin);
  }
  template <class T = CharacterSelectUI>
  T* CharacterSelect() const {
    return Get<T>(ScreenSlot::CharacterSelect);
  }
  template <class T = UI::InGameUI>
  T* InGameUI() const {
    return Get<T>(ScreenSlot::InGameUI);
  }
  template <class T = UI::InGameChat>
  T* InGameChat() const {
    return Get<T>(ScreenSlot::InGameChat);
  }
  template <class T = UI::PowerUpInfo>
  T* PowerUpInfo() const {
    return Get<T>(ScreenSlot::PowerUpInfo);
  }
  template <class T = UI::GameInfo>
  T* GameInfo() const {
    return Get<T>(ScreenSlot::GameInfo);
  }
  template <class T = UI::LevelUpUI>
  T* LevelUpUI() const {
    return Get<T>(ScreenSlot::LevelUpUI);
  }
  template <class T = UI::EndGameUI>
  T* EndGameUI() const {
    return Get<T>(ScreenSlot::EndGameUI);
  }
  template <class T = UI::SettingsUI>
  T* SettingsUI() const {
    return Get<T>(ScreenSlot::SettingsUI);
  }
  template <class T = UI::PlayerProfileUI>
  T* PlayerProfileUI() const {
    return Get<T>(ScreenSlot::PlayerProfileUI);
  }
  template <class T = InGameFriends>
  T* InGameFriendsUI() const {
    return Get<T>(ScreenSlot::InGameFriendsUI);
  }
  template <class T = SearchingPlayers>
  T* SearchingPlayersDialog() const {
    return Get<T>(ScreenSlot::SearchingPlayersDialog);
  }
  template <class T = UI::RatingDialog>
  T* RatingDialog() const {
    return Get<T>(ScreenSlot::RatingDialog);
  }
  template <class T = MedalInfo>
  T* MedalInfoScreen() const {
    return Get<T>(ScreenSlot::MedalInfoScreen);
  }

  // The screen of a slot as its base, or none.
  UIBase* ScreenAt(ScreenSlot slot) const { return _screens[static_cast<std::size_t>(slot)].Get(); }

  void Awake() override;

 private:
  template <class T>
  T* Get(ScreenSlot slot) const {
    return dynamic_cast<T*>(ScreenAt(slot));
  }
  void FillRegistry();

  std::array<engine::Handle<UIBase>, kScreenSlotCount> _screens;
};

}  // namespace Kestrune::Tumbleyard::UI
