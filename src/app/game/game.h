#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/game/game_bindings.h"
#include "app/game/match_bindings.h"
#include "app/game/pawn_looks.h"
#include "app/languages/languages.h"
#include "app/launch/launch_plan.h"
#include "app/lobby/private_tables.h"
#include "app/options/game_options_choices.h"
#include "app/profile/bot_profiles.h"
#include "app/profile/countries.h"
#include "app/profile/medals.h"
#include "app/profile/profile_screens.h"
#include "app/rewards/character_screens.h"
#include "app/rewards/rating.h"
#include "app/rewards/rewarded_video.h"
#include "app/settings/game_settings.h"
#include "app/settings/settings_screen.h"
#include "app/shop/purchases.h"
#include "app/signin/sign_in.h"
#include "app/sound/game_sound.h"
#include "app/spin/lucky_spin.h"
#include "app/startup/startup_pipeline.h"
#include "app/themes/image_cache.h"
#include "app/wallet/shown_wallet.h"
#include "gameplay/rules/application.h"
#include "match/ui/game_shell.h"
#include "toolbox/core/singleton_behaviour.h"

namespace app {

class GameOptions;

// The application controller: it runs the app from start-up through sign-in to the lobby and back
// from every match. Each topic is a class of its own that Game owns and hands out; Game itself keeps
// the lifecycle, the mode being played and what the screens and the rules ask of the application.
class Game final : public Kestrune::ToolBox::Common::Core::SingletonBehaviour<Game>,
                   public Kestrune::Tumbleyard::UI::GameShell,
                   public Kestrune::Ludo::Gameplay::IApplication {
 public:
  static constexpr std::string_view kTypeName = "Game";
  static void Describe(engine::TypeBuilder<Game>& /*type*/) {}

  using GameType = Kestrune::Ludo::Gameplay::MatchMode;
  using PowerUp = Kestrune::Ludo::Gameplay::PowerUp;
  // Medal pictures the lobby and the profile have, lowest first.
  static constexpr int kMedalCount = 6;

  Game() = default;
  ~Game() override;

  void Awake() override;
  void initialize() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  GameSettings& SettingsStore() { return _settings; }
  app::Settings& SettingsData() { return _settings.SettingsData(); }
  void SaveSettings() const { _settings.SaveSettings(); }
  const GameSound& Sound() const { return _sound; }
  Languages& LanguageDownloads() { return _languages; }
  StartupPipeline& Startup() { return _startup; }
  SignIn& SignInFlow() { return _signIn; }
  ShownWallet& Wallet() { return _wallet; }
  Purchases& Shopping() { return _purchases; }
  LuckySpin& Spinning() { return _spin; }
  Countries& CountryTable() { return _countries; }
  Medals& MedalTable() { return _medals; }
  BotProfiles& Bots() { return _bots; }
  ProfileScreens& Profiles() { return _profiles; }
  RewardedVideo& RewardedVideos() { return _rewardedVideo; }
  Rating& Ratings() { return _rating; }
  CharacterScreens& Characters() { return _characters; }
  SettingsScreen& SettingsMenu() { return _settingsScreen; }
  GameOptionsChoices& Options() { return _options; }
  PrivateTables& Tables() { return _privateTables; }

  bool IsChallangeOrInvited() const { return _bInvited; }
  const std::string& FriendToChallenge() const { return _FriendToChallenge; }
  // Every return to the lobby ends a challenge; only the next options reset ends the invitation.
  void ForgetFriendToChallenge() { _FriendToChallenge.clear(); }
  // A known table is being joined: by code or by an accepted invitation.
  void MarkInvited() { _bInvited = true; }
  // The friend challenged from the friends screen, invited once the table is up.
  void SetChallenge(std::string friendId) {
    _bInvited = true;
    _FriendToChallenge = std::move(friendId);
  }
  GameType CurrentGameType() const override { return _CurrentGameType; }
  void SetCurrentGameType(GameType type) { _CurrentGameType = type; }
  std::int16_t SettingsTokenType() const override { return _settings.SettingsData().TokenType(); }

  std::int64_t PlayerCoins() const { return _wallet.PlayerCoins(); }
  std::int64_t PlayerGems() const { return _wallet.PlayerGems(); }
  std::string GetPhotonRegionFromPlayerRegion() const;
  // The settings' language has been reported this run.
  bool LanguageEventSent() const { return _languageEventSent; }
  void SetLanguageEventSent() { _languageEventSent = true; }
  // The themed background for a screen kind, or empty while the scene's own picture stands.
  std::string BackgroundFor(std::string_view prefix) const;
  void SetTheme(int themeId) { _themeID = themeId; }

  void PlaySound(std::string_view key, bool loop) override { _sound.PlaySound(key, loop); }
  bool IsSoundBeingPlayed(std::string_view key) const override { return _sound.IsSoundBeingPlayed(key); }
  float GetSoundDuration(std::string_view key) const override { return _sound.GetSoundDuration(key); }
  float GetSoundDurationRemaning(std::string_view key) const override { return _sound.GetSoundDurationRemaning(key); }
  void Vibrate() override { _sound.Vibrate(); }
  bool SoundsOn() const override { return _settings.SettingsData().Sounds(); }
  void PlayInGameMusic() override;
  bool IsInLobby() const override;
  engine::SpriteRef GetFromImageCache(std::string_view url) override { return _imageCache.GetFromImageCache(url); }
  void AddToImageCache(std::string_view url, engine::SpriteRef sprite) override {
    _imageCache.AddToImageCache(url, std::move(sprite));
  }

  // Runs the action after this many seconds of game time, while the game lives.
  void After(double seconds, std::function<void()> action);
  // Runs the action once the condition holds, checked at the end of each frame, while the game lives.
  void WhenThen(std::function<bool()> condition, std::function<void()> action);
  // Every screen's callbacks, once, before the first sign-in.
  void _RegisterUICallbacks();
  // The lobby's figures from the signed-in account and the shown wallet; `smooth` is for a change
  // the player should see happen.
  void UpdateUIForInvetory(bool smooth);
  // Name, avatar, level and balances of the signed-in player, as they stand.
  void FillLobby();
  // Level, medal and level bar; animated on the way back from a match.
  void SetMainMenuLevelAndXP(bool bSmoothIncrement);
  // A table the player cannot pay for: the dialog offers the shop's coins.
  void ShowInsufficientCoinsMessage(std::int64_t a_lRequiredCoins);
  // Puts the options screen into its neutral state; a mode's button then opens its own sections.
  void _ResetGameOptions();
  // The rules of the variation selected on the options screen, or of the one given.
  void SetupAndShowGameInfo(bool bFromInGame);
  void SetupAndShowGameInfo(Kestrune::Ludo::Gameplay::GameType aVariation, bool bFromInGame);
  // Play on the options screen: the launch plan of the choices, handed to the match joiner.
  void ShowConnectingScreenAndJoin(std::int64_t bet);
  const std::optional<LaunchPlan>& LastLaunchPlan() const { return _lastLaunchPlan; }
  MatchBindings& Match() { return _match; }
  // The name typed on the options screen for same-device player 2, 3 or 4, or its default.
  std::string LocalSeatName(int playerNumber) const;
  // The app's page in the platform's store.
  void _openInStore() const;
  void _quitGame() const;
  // The options screen as the lobby's Online button opens it.
  void ShowOnlineOptions() { ShowOptionsFor(GameType::Online, "mode_online"); }

 private:
  void _RegisterMenuCallbacks();
  void _RegisterShopCallbacks();
  void _RegisterProfileCallbacks();
  void ShowOptionsFor(GameType mode, std::string_view headingKey);
  void NameTheLocalSeats(GameOptions& options);

  GameSettings _settings;
  GameSound _sound{_settings};
  GameBindings _bindings{*this};
  Languages _languages{_bindings};
  StartupPipeline _startup{_bindings};
  SignIn _signIn{_bindings};
  ShownWallet _wallet{[this](bool smooth) { UpdateUIForInvetory(smooth); }};
  MatchBindings _match{*this};
  Purchases _purchases{*this};
  LuckySpin _spin{*this};
  Countries _countries;
  Medals _medals{kMedalCount};
  BotProfiles _bots{_countries};
  ProfileScreens _profiles{*this};
  RewardedVideo _rewardedVideo{*this};
  Rating _rating{*this};
  CharacterScreens _characters{*this};
  SettingsScreen _settingsScreen{*this};
  PawnLooks _pawnLooks{*this};
  ImageCache _imageCache;
  GameOptionsChoices _options;
  PrivateTables _privateTables{*this};
  GameType _CurrentGameType = GameType::Online;
  int _themeID = 0;
  std::optional<LaunchPlan> _lastLaunchPlan;
  bool _bInvited = false;
  bool _languageEventSent = false;
  std::string _FriendToChallenge;
};

}  // namespace app
