/*
 * Holds the downloaded configuration as plain nested structs, one for each topic, with initial
 * values for part of the fields. Config() hands out a shared pointer, so a reader that keeps it
 * also keeps the object alive. Accessors for content paths are not const, so they need a
 * configuration that may be changed. The name table at the end ties each unlock condition to its
 * text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kestrune::Tumbleyard {

// The game's tuning and content configuration, downloaded at every start; see load().
// Relative content paths are completed against the profile's content address on first read.
class GameConfig {
 public:
  // The values run from 0 to 12 without a gap and match the positions in the name table at the end
  // of the file, so a new condition goes at the end of both.
  enum class UnlockCritaria : std::int32_t {
    NONE = 0,
    RATE_GAME = 1,
    INSTALL_APP = 2,
    PERFORM_IAP = 3,
    WATCH_VIDEOS = 4,
    GAMES_PLAYED = 5,
    GAMES_WON = 6,
    COINS_WON = 7,
    TWO_PLAYER_WINS = 8,
    FOUR_PLAYER_WINS = 9,
    USED_GEMES = 10,
    FRIENDS_INVITED = 11,
    GET_LEVEL = 12,
  };

  struct Locale {
    std::string Name;
    std::string Code;
    std::string _dataURL;
    std::string _flagURL;
    bool _bDataURLGenerated = false;
    bool _bFalgURLGenerated = false;
    // Not const, because the first read may complete the stored path; callers need a Locale they
    // are allowed to change.
    const std::string& DataURL();
    const std::string& FlagURL();
  };

  struct General {
    bool IsMaintananceMode = false;
    std::string AppVersion;
    std::string MarketingURL;
    std::string _privacyLink;
    bool _bPrivacyLinkURLGenerated = false;
    std::string FBLinkURL;
    std::int64_t FBLoginBonus = 0;
    std::string FeedbackEmail;
    std::int32_t RatingInterval = 0;
    bool ShowRatingOnWin = true;
    bool ShowLikeUs = true;
    bool SpinXPBoostEnable = false;
    std::vector<Locale> Languages;
    std::int64_t AutoNotifCooldownSeconds = 0;
    std::int32_t ConnectionErrRetryBaseDelay = 3;
    std::int32_t ConnectionErrRetryDurationMultiplier = 4;
    std::int32_t ConnectionErrRetryMaxAttempts = 3;
    std::vector<std::string> BotContries{"in", "ae", "sa", "kw"};

    const std::string& PrivacyLink();
    // Exactly that code, or none.
    Locale* getLocale(std::string_view code);
  };

  struct ChatPreset {
    std::vector<std::string> TextLocalKeys;
  };

  struct MedalMapping {
    std::vector<std::string> TextLocalKeys;
    std::vector<std::int32_t> LevelToAchieve;
  };

  struct GameOption {
    std::vector<std::int64_t> Bets_Classic;
    std::vector<std::int64_t> Bets_Master;
    std::vector<std::int64_t> Bets_Quick;
    std::vector<std::int64_t> Bets_Private;
    // Both gem lists start with five entries, while the bet lists above start empty, so test a bet
    // list before indexing it.
    std::vector<std::int64_t> DieUnrollGems{5, 10, 25, 50, 100};
    std::vector<std::int64_t> DiePowerUpGems{2, 5, 7, 12, 20};
    std::int64_t DieUnrollDuration = 2;
    float BotAddTimerDelayOnline = 3.0f;
  };

  struct GamePlayTweak {
    float KillRatioAI4Player = 25;
    float KillRatioNonAI4Player = 45;
    float KillRatioAI2Player = 100;
    float KillRatioNonAI2Player = 100;
  };

  struct SlotData {
    std::int64_t GemsForSpin = 0;
    std::int64_t ChipsStart = 0;
    std::int64_t ChipsEnd = 0;
    std::int64_t ChipsStep = 0;
    std::vector<std::string> _chipsIcons;
    bool _bChipsIconsURLGenerated = false;
    const std::vector<std::string>& ChipsIcons();
  };

  struct ChararDetails {
    std::int16_t ID = 1;
    std::string Name;
    std::string Info;
    UnlockCritaria UnlockOn = UnlockCritaria::NONE;
    float UnlockAt = 0;
    std::string UnlockID;
    bool Hidden = false;
  };

  using RegionMap = std::vector<std::pair<std::string, std::vector<std::string>>>;  // in document order

  General Generals;
  ChatPreset ChatPresets;
  MedalMapping medalMapping;
  GameOption GameOptions;
  GamePlayTweak GamePlayTweaks;
  // Has no value when no slot data is held, which SlotsData() passes on as null.
  std::optional<SlotData> _slotData;
  std::vector<std::string> _avatars;
  bool _bAvatarURLGenerated = false;
  std::vector<ChararDetails> CharacterDetails;
  std::vector<std::int32_t> BotCharacters;
  // A vector of pairs rather than a map: equal keys are not merged, and a lookup has to walk the
  // list.
  RegionMap Regions;
  std::string androidOverride;
  std::string iOSOverride;

  // The pointer leads into this object, so keep the shared pointer from Config() for as long as it
  // is used, and test it for null first.
  SlotData* SlotsData() { return _slotData ? &*_slotData : nullptr; }
  const std::vector<std::string>& Avatars();

  // Nothing, with the reason, when the text is no JSON object or a value has the wrong type or range.
  static std::shared_ptr<GameConfig> FromJsonText(std::string_view text, std::string* error);

  // Downloads config.json from the content address, merges its platform override and publishes the
  // result; aCallback(false) on any failure, which keeps the previous configuration.
  static void load(std::function<void(bool)> aCallback,
                   std::function<void(std::int64_t, std::int64_t)> aCallbackProgress);
  // Empty until a load succeeded.
  static std::shared_ptr<GameConfig> Config();
};

}  // namespace Kestrune::Tumbleyard

namespace engine {
// Declared but not defined, so asking for the names of an enum without a specialisation fails to
// compile.
template <class E>
struct EnumNames;
template <>
struct EnumNames<Kestrune::Tumbleyard::GameConfig::UnlockCritaria> {
  // Entry n is the name of the enumerator with value n: names[3] is PERFORM_IAP and names[12] is
  // GET_LEVEL. With too few texts the array would still compile and end in empty names.
  static constexpr std::array<std::string_view, 13> names = {
      "NONE",      "RATE_GAME",       "INSTALL_APP",      "PERFORM_IAP", "WATCH_VIDEOS",    "GAMES_PLAYED", "GAMES_WON",
      "COINS_WON", "TWO_PLAYER_WINS", "FOUR_PLAYER_WINS", "USED_GEMES",  "FRIENDS_INVITED", "GET_LEVEL"};
};
}  // namespace engine
