/*
 * Turns the downloaded configuration text into a GameConfig. ReadGameConfigText parses the text,
 * ReadGameConfig builds the result from the JSON, and ReadRoot hands each section to its own
 * reader. One JsonFields object travels through these readers and remembers a failure, so they
 * return nothing and the outcome is checked once at the end. When the configuration carries an
 * override, the raw JSON is merged with it and read a second time from the start.
 */
#include <nlohmann/json.hpp>

#include "toolbox/config/game_config_json.h"
#include "toolbox/config/json_fields.h"
#include "wire/config/platform_override.h"

namespace Kestrune::Tumbleyard {

namespace {

// The two addresses are stored as the JSON gives them; Locale::DataURL and Locale::FlagURL put the
// content base in front on first use.
void ReadLocale(JsonFields& fields, const Json& object, GameConfig::Locale& locale) {
  fields.Read(object, "name", locale.Name);
  fields.Read(object, "code", locale.Code);
  fields.Read(object, "url", locale._dataURL);
  fields.Read(object, "flag", locale._flagURL);
}

// Each key must match the JSON letter for letter, "botCounties" included: a key that is not found
// counts as absent, so a misspelt one leaves the default in place and reports no error.
void ReadGeneral(JsonFields& fields, const Json& object, GameConfig::General& general) {
  fields.Read(object, "maintenance", general.IsMaintananceMode);
  fields.Read(object, "appVersion", general.AppVersion);
  fields.Read(object, "marketingURL", general.MarketingURL);
  fields.Read(object, "tnc", general._privacyLink);
  fields.Read(object, "fb_like_url", general.FBLinkURL);
  fields.Read(object, "fb_bonus", general.FBLoginBonus);
  fields.Read(object, "feedbackEmail", general.FeedbackEmail);
  fields.Read(object, "rate_interval", general.RatingInterval);
  fields.Read(object, "rate_on_win", general.ShowRatingOnWin);
  fields.Read(object, "enable_likeus", general.ShowLikeUs);
  fields.Read(object, "spin_xpboost_enable", general.SpinXPBoostEnable);
  fields.ReadList(object, "locale", general.Languages,
                  [&fields](const Json& element, GameConfig::Locale& locale) { ReadLocale(fields, element, locale); });
  fields.Read(object, "notifJoinMeCoolDown", general.AutoNotifCooldownSeconds);
  fields.Read(object, "connErrRtyBaseDelay", general.ConnectionErrRetryBaseDelay);
  fields.Read(object, "connErrRtyDurationMultiplier", general.ConnectionErrRetryDurationMultiplier);
  fields.Read(object, "connErrRtyMaxAttempts", general.ConnectionErrRetryMaxAttempts);
  fields.Read(object, "botCounties", general.BotContries);
}

void ReadGameOptions(JsonFields& fields, const Json& object, GameConfig::GameOption& options) {
  fields.Read(object, "betsClassic", options.Bets_Classic);
  fields.Read(object, "betsMaster", options.Bets_Master);
  fields.Read(object, "betsQuick", options.Bets_Quick);
  fields.Read(object, "betsPrivate", options.Bets_Private);
  fields.Read(object, "dieUnrollGems", options.DieUnrollGems);
  fields.Read(object, "diePowerUpGems", options.DiePowerUpGems);
  fields.Read(object, "dieUnrollDuration", options.DieUnrollDuration);
  fields.Read(object, "botAddDelayOnline", options.BotAddTimerDelayOnline);
}

void ReadTweaks(JsonFields& fields, const Json& object, GameConfig::GamePlayTweak& tweaks) {
  fields.Read(object, "T1", tweaks.KillRatioAI4Player);
  fields.Read(object, "T2", tweaks.KillRatioNonAI4Player);
  fields.Read(object, "T3", tweaks.KillRatioAI2Player);
  fields.Read(object, "T4", tweaks.KillRatioNonAI2Player);
}

// Runs when "slotData" is present and an object, so an empty object still gives a filled optional
// with default values, while an absent or null member leaves the optional as it was.
void ReadSlotData(JsonFields& fields, const Json& object, std::optional<GameConfig::SlotData>& slot) {
  slot = GameConfig::SlotData();
  auto& data = *slot;
  fields.Read(object, "gems", data.GemsForSpin);
  fields.Read(object, "chipsStart", data.ChipsStart);
  fields.Read(object, "chipsEnd", data.ChipsEnd);
  fields.Read(object, "chipsStep", data.ChipsStep);
  fields.Read(object, "chipsIcons", data._chipsIcons);
}

void ReadCharacter(JsonFields& fields, const Json& object, GameConfig::ChararDetails& character) {
  fields.Read(object, "id", character.ID);
  fields.Read(object, "name", character.Name);
  fields.Read(object, "info", character.Info);
  fields.Read(object, "unlockOn", character.UnlockOn);
  fields.Read(object, "unlockAt", character.UnlockAt);
  fields.Read(object, "unlockID", character.UnlockID);
  fields.Read(object, "hidden", character.Hidden);
}

// The keys of this object are data, not fixed names: each becomes an entry, in file order, paired
// with its list of strings.
void ReadRegions(JsonFields& fields, const Json& object, GameConfig::RegionMap& regions) {
  regions.clear();
  for (const auto& [region, countries] : object.items()) {
    // The entry is added before its list is read, so {"A": ["x", "y"], "B": null} gives A with two
    // strings and B with an empty list.
    fields.Read(object, region.c_str(), regions.emplace_back(region, std::vector<std::string>()).second);
  }
}

// Sections may be missing. After a failure the remaining calls return at once, because each of
// them checks fields.Ok() first.
void ReadRoot(JsonFields& fields, const Json& object, GameConfig& config) {
  using Config = GameConfig;
  fields.ReadObject(object, "general", config.Generals,
                    [&fields](const Json& o, Config::General& g) { ReadGeneral(fields, o, g); });
  fields.ReadObject(object, "chatPresets", config.ChatPresets,
                    [&fields](const Json& o, Config::ChatPreset& c) { fields.Read(o, "keys", c.TextLocalKeys); });
  fields.ReadObject(object, "medalMap", config.medalMapping, [&fields](const Json& o, Config::MedalMapping& m) {
    fields.Read(o, "keys", m.TextLocalKeys);
    fields.Read(o, "level", m.LevelToAchieve);
  });
  fields.ReadObject(object, "gameOptions", config.GameOptions,
                    [&fields](const Json& o, Config::GameOption& g) { ReadGameOptions(fields, o, g); });
  fields.ReadObject(object, "tweaks", config.GamePlayTweaks,
                    [&fields](const Json& o, Config::GamePlayTweak& t) { ReadTweaks(fields, o, t); });
  fields.ReadObject(object, "slotData", config._slotData,
                    [&fields](const Json& o, std::optional<Config::SlotData>& s) { ReadSlotData(fields, o, s); });
  // A plain list of strings, stored as given; GameConfig::Avatars completes the addresses later.
  fields.Read(object, "avatars", config._avatars);
  fields.ReadList(object, "charactersV2", config.CharacterDetails,
                  [&fields](const Json& o, Config::ChararDetails& c) { ReadCharacter(fields, o, c); });
  fields.Read(object, "botCharacters", config.BotCharacters);
  fields.ReadObject(object, "regions", config.Regions,
                    [&fields](const Json& o, Config::RegionMap& r) { ReadRegions(fields, o, r); });
  // Kept here as it was read; ReadGameConfigText parses it as a JSON document of its own.
  fields.Read(object, "androidOverride", config.androidOverride);
  fields.Read(object, "iOSOverride", config.iOSOverride);
}

}  // namespace

// Gives a complete configuration or null, never a partly filled one. The error pointer may be null
// when the caller does not want the reason.
std::shared_ptr<GameConfig> ReadGameConfig(const Json& object, std::string* error) {
  // Text that failed to parse arrives as a discarded value, which is no object either, so syntax
  // errors end here too.
  if (!object.is_object()) {
    if (error != nullptr) *error = "the text is no JSON object";
    return nullptr;
  }
  auto config = std::make_shared<GameConfig>();
  JsonFields fields;
  ReadRoot(fields, object, *config);
  // Checked once after the whole read; the half-filled config is dropped when the pointer goes out
  // of scope.
  if (!fields.Ok()) {
    if (error != nullptr) *error = fields.Error();
    return nullptr;
  }
  return config;
}

// Reads the text as it stands: unlike ReadGameConfigText, it does not merge the override. The
// false argument makes the parser return a discarded value instead of throwing.
std::shared_ptr<GameConfig> GameConfig::FromJsonText(std::string_view text, std::string* error) {
  return ReadGameConfig(Json::parse(text, nullptr, false), error);
}

std::shared_ptr<GameConfig> ReadGameConfigText(const std::string& body, std::string* error) {
  // Kept as a variable because the override is merged into this JSON, not into the finished
  // GameConfig.
  auto object = Json::parse(body, nullptr, false);
  auto config = ReadGameConfig(object, error);
  // A failed first read has already set the error; without an override the first result is final.
  if (!config || config->androidOverride.empty()) return config;
  auto override = Json::parse(config->androidOverride, nullptr, false);
  if (!override.is_object()) {
    if (error != nullptr) *error = "the platform override is no JSON object";
    return nullptr;
  }
  // Merging the raw JSON sends the overriding values through the same type and range checks as the
  // rest. The second read starts from a new GameConfig, so nothing of the first remains, and it
  // does not apply an override again.
  wire::config::MergeConfigOverride(object, override);
  return ReadGameConfig(object, error);
}

}  // namespace Kestrune::Tumbleyard
