#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Kestrune::Tumbleyard::UI {

// Every screen the registry knows, in the order it looks them up.
enum class ScreenSlot : std::uint8_t {
  MessageDialog,
  ConnectingOverlay,
  LoadingScreen,
  LoginScreen,
  MainMenu,
  FriendsScreen,
  GameOptions,
  IAPScreen,
  LuckySpin,
  CharacterSelect,
  InGameUI,
  InGameChat,
  PowerUpInfo,
  GameInfo,
  LevelUpUI,
  EndGameUI,
  SettingsUI,
  PlayerProfileUI,
  InGameFriendsUI,
  SearchingPlayersDialog,
  RatingDialog,
  MedalInfoScreen,
};

inline constexpr std::size_t kScreenSlotCount = 22;

// The component type that fills each slot, by the name it registers for scenes.
inline constexpr std::array<std::string_view, kScreenSlotCount> kScreenTypeNames = {
    "MessageDialog", "ConnectingScreen", "LoadingUI",    "LoginScreenUI",     "MainMenuUI", "FriendsScreenUI",
    "GameOptions",   "IAPScreenUI",      "LuckySpinUI",  "CharacterSelectUI", "InGameUI",   "InGameChat",
    "PowerUpInfo",   "GameInfo",         "LevelUpUI",    "EndGameUI",         "SettingsUI", "PlayerProfileUI",
    "InGameFriends", "SearchingPlayers", "RatingDialog", "MedalInfo",
};

}  // namespace Kestrune::Tumbleyard::UI
