// The shipped language files against what the game looks up: every key that the code or a scene
// names is in every file once, with the placeholders of the English text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "key_scan.h"
#include "support/test_device.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/language_file.h"
#include "toolkit/localization/vox_localization.h"

namespace {

using CorbelEngine::Localization::LanguageFile;
using CorbelEngine::Localization::VoxLocalization;
using testing_support::KeySource;

// The repository: above the content folder that the tests are given, else above this file.
std::filesystem::path Root() {
  if (const char* content = std::getenv("TUMBLEYARD_CONTENT")) return std::filesystem::path(content).parent_path();
  return std::filesystem::path(TUMBLEYARD_SOURCE_DIR);
}

// Worked out before main runs, so the environment variable must be set when the test program
// starts.
const std::filesystem::path kRoot = Root();

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// A missing file reads as empty text, which the parser rejects with an exception, so a wrong root
// fails loudly.
nlohmann::json Config() { return nlohmann::json::parse(ReadText(kRoot / "content" / "config.json")); }

// The keys that the configuration hands to lookups.
std::vector<std::string> ConfiguredKeys(const nlohmann::json& config) {
  // The sections named here must exist: the configuration is const, so looking one up can't create
  // it.
  std::vector<std::string> keys = config["medalMap"]["keys"];
  for (const auto& key : config["chatPresets"]["keys"]) keys.push_back(key);
  for (const auto& character : config["charactersV2"]) {
    keys.push_back(character["name"]);
    keys.push_back(character["info"]);
  }
  return keys;
}

// The badge keys that the shop's catalogue names in its items' custom data.
std::vector<std::string> CatalogueTags() {
  const auto catalogue = nlohmann::json::parse(ReadText(kRoot / "content" / "catalogue.json"));
  std::vector<std::string> tags;
  for (const auto& item : catalogue["Catalog"]) {
    // The custom data is itself JSON inside a string. With exceptions turned off, text that does
    // not parse gives a value that is not an object, so the item is skipped.
    const auto custom = nlohmann::json::parse(item.value("CustomData", std::string()), nullptr, false);
    if (custom.is_object() && !custom.value("tagline", std::string()).empty()) tags.push_back(custom["tagline"]);
  }
  return tags;
}

// Lookups whose key comes from neither a literal nor a parameter.
// The statistic rows of a profile.
std::vector<std::string> ProfileRowKeys() {
  // Kept by hand to match the `row.titleKey` values of the profile screen. A row added there needs
  // its key here too, because the scan accepts that expression without looking at the rows.
  return {"stat_player_id",    "stat_gold",      "stat_gem",       "stat_total_earn",
          "stat_games_played", "stat_games_won", "stat_win_rate",  "stat_2_player_win",
          "stat_4_player_win", "stat_tem_win",   "stat_win_streak"};
}

// The names or descriptions of the configured characters.
std::vector<std::string> CharacterKeys(const nlohmann::json& config, const char* field) {
  std::vector<std::string> keys;
  for (const auto& character : config["charactersV2"]) keys.push_back(character[field].get<std::string>());
  return keys;
}

// Ties each such expression to its keys. File and argument must match the source exactly, tokens
// separated by single spaces, so rewording the expression in the code makes the lookup unexplained
// again. The two entries with `Left` take the literals of that function instead of a list.
std::vector<KeySource> DynamicKeys(const nlohmann::json& config) {
  return {
      {"app/shop/iap_screen_ui.cpp", "custom . Tag", CatalogueTags(), ""},
      {"app/profile/medals.cpp", "keys [ static_cast < std :: size_t > ( index ) ]", config["medalMap"]["keys"], ""},
      {"app/menus/medal_info.cpp", "medals . TextLocalKeys [ index ]", config["medalMap"]["keys"], ""},
      {"app/profile/profile_screens.cpp", "row . titleKey", ProfileRowKeys(), ""},
      {"app/rewards/character_screens.cpp", "character . Name", CharacterKeys(config, "name"), ""},
      {"app/rewards/character_screens.cpp", "character", CharacterKeys(config, "info"), ""},
      {"toolbox/util/misc_utility_times.cpp", "left . firstUnit", {}, "Left"},
      {"toolbox/util/misc_utility_times.cpp", "left . secondUnit", {}, "Left"},
      {"match/screens/in_game_chat.cpp", "presetKey", config["chatPresets"]["keys"], ""},
      {"match/screens/in_game_chat.cpp", "* presetKey", config["chatPresets"]["keys"], ""},
  };
}

// The placeholders of a format text, "{0}" or "{1:D2}", doubled braces left out, sorted.
std::vector<std::string> Placeholders(const std::string& text) {
  std::vector<std::string> found;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Doubled braces are skipped as a pair, so "{{C}}" gives nothing while "B {0:D2} {1}" gives
    // "{0:D2}" and "{1}".
    if (text.compare(at, 2, "{{") == 0 || text.compare(at, 2, "}}") == 0) {
      ++at;
    } else if (text[at] == '{') {
      const std::size_t close = text.find('}', at);
      // An opening brace that is never closed ends the search, keeping what was found before it.
      if (close == std::string::npos) break;
      found.push_back(text.substr(at, close - at + 1));
      at = close;
    }
  }
  // Sorting lets a translation reorder its placeholders. Repeats stay in the list, so using "{0}"
  // twice differs from using it once.
  std::sort(found.begin(), found.end());
  return found;
}

// What is wrong with a translation against the English file and the keys in use.
std::vector<std::string> Faults(const LanguageFile& english, const LanguageFile& translation,
                                const std::set<std::string>& used) {
  std::vector<std::string> faults;
  // A lookup table by key; for a key that occurs twice it keeps the first text.
  std::map<std::string, std::string> texts(translation.items.begin(), translation.items.end());
  for (const std::string& key : translation.repeatedKeys) faults.push_back("repeated: " + key);
  // Checked apart from the English items, so a key in use is reported even if the English file
  // lacks it as well.
  for (const std::string& key : used) {
    if (texts.count(key) == 0) faults.push_back("missing: " + key);
  }
  for (const auto& [key, text] : english.items) {
    const auto found = texts.find(key);
    if (found == texts.end()) {
      // A used key was already reported by the loop above, so only unused ones are added here and
      // no key is listed as missing twice.
      if (used.count(key) == 0) faults.push_back("missing: " + key);
    } else if (Placeholders(found->second) != Placeholders(text)) {
      faults.push_back("placeholders differ: " + key);
    }
  }
  const std::map<std::string, std::string> englishTexts(english.items.begin(), english.items.end());
  for (const auto& [key, text] : translation.items) {
    if (englishTexts.count(key) == 0) faults.push_back("not in English: " + key);
  }
  return faults;
}

// A file that can't be read fails the test but still returns an empty one, so the caller goes on.
LanguageFile Read(const std::string& xml) {
  std::optional<LanguageFile> file = CorbelEngine::Localization::ReadLanguageFile(xml);
  EXPECT_TRUE(file.has_value());
  return file.value_or(LanguageFile{});
}

TEST(LanguageFileFaults, NameEveryRepeatedMissingAndMisformattedKey) {
  const LanguageFile english =
      Read("<resources><s k='a'>A {0}</s><s k='b'>B {0:D2} {1}</s><s k='c'>{{C}}</s><s k='d'>D</s></resources>");
  const std::set<std::string> used{"a", "b", "e"};
  // The English file against itself has no faults, even though "c" holds doubled braces.
  EXPECT_EQ(Faults(english, english, {"a", "b", "c", "d"}), std::vector<std::string>{});
  // Placeholders may move within a sentence; their set may not change.
  const LanguageFile translation = Read(
      "<resources><s k='a'>{0} A</s><s k='b'>{1} B {0}</s><s k='a'>again</s><s k='c'>{0}</s>"
      "<s k='e'>E</s><s k='f'>F</s></resources>");
  // The faults come in the order of the checks. "b" differs because "{0:D2}" became "{0}",
  // although both placeholders are there; "d" is missing without being in use; "e" is in use and
  // translated, yet English does not have it.
  EXPECT_EQ(Faults(english, translation, used),
            (std::vector<std::string>{"repeated: a", "placeholders differ: b", "placeholders differ: c", "missing: d",
                                      "not in English: e", "not in English: f"}));
  // The used keys a, b and e come first, in the order of the set; c and d follow from the English
  // items, where a and b are not repeated.
  EXPECT_EQ(Faults(english, Read("<resources/>"), used),
            (std::vector<std::string>{"missing: a", "missing: b", "missing: e", "missing: c", "missing: d"}));
}

TEST(LanguageKeyScan, FindsKeysThroughForwardersChoicesAndBracedLists) {
  // The folder has a fixed name and is removed at the end of the test.
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "key-scan-fixture";
  std::filesystem::create_directories(root);
  // Declaring `Announce` in a header is what lets its calls in other files count. `Text` is
  // declared in none and stays local to screen.cpp.
  std::ofstream(root / "screen.h") << "struct Dialog { std::string title; };\n"
                                      "void Announce(std::string_view first, std::string_view second);\n";
  // The stream is a temporary, so the file is written out and closed at the end of the statement,
  // before the scan reads it.
  std::ofstream(root / "screen.cpp")
      << "namespace { std::string Text(std::string_view key) { return Vox::GetValueOf(key, true); } }\n"
         "void Announce(std::string_view first, std::string_view second) { Show(Text(second)); }\n"
         "void Open(Dialog d) { label = Text(d.title); }\n"
         "void Rules(std::string_view mode) { Text(\"rule_\" + std::string(mode)); }\n"
         "void Run(int n) {\n"
         "  Text(n == 1 ? \"one\" : \"many\");  // Text(\"commented\")\n"
         "  Vox::GetFormatedValueOf(std::string(\"formatted\"), n);\n"
         "  Announce(\"not a key\", \"announced\");\n"
         "  Open({\"titled\"});\n"
         "  Rules(n > 1 ? \"quick\" : n > 0 ? \"master\" : \"classic\");\n"
         "  Text(keys[n]);\n"
         "}\n";
  // `Text` here is not the helper of screen.cpp, so its literal must not become a key. `Announce`
  // is the shared one, and its second argument is the key.
  std::ofstream(root / "other.cpp") << "void Elsewhere() { Text(\"local helper of another file\"); Announce(x, y); }\n";
  const testing_support::KeyScan scan =
      testing_support::ScanSourceKeys(root, {{"screen.cpp", "keys [ n ]", {"k"}, ""}});
  std::set<std::string> keys;
  for (const auto& [key, where] : scan.keys) keys.insert(key);
  // "not a key" is absent because `Announce` forwards its second parameter and ignores the first.
  // "commented" is absent because it stands in a comment.
  EXPECT_EQ(keys, (std::set<std::string>{"announced", "formatted", "k", "many", "one", "rule_classic", "rule_master",
                                         "rule_quick", "titled"}));
  // Just `y` is reported: `Elsewhere` has no parameter of that name, and it is neither a literal,
  // a constant nor a listed source.
  EXPECT_EQ(scan.unexplained, std::vector<std::string>{"other.cpp:1: y"});
  std::filesystem::remove_all(root);
}

// Gathers the keys in use from code, scenes and configuration, and reads the language files that
// the configuration lists. Google Test builds a new fixture for each test, so the scan is repeated
// for every one of them.
class ShippedLanguages : public testing::Test {
 protected:
  ShippedLanguages() {
    const testing_support::KeyScan scan = testing_support::ScanSourceKeys(kRoot / "src", DynamicKeys(config));
    unexplained = scan.unexplained;
    for (const auto& [key, where] : scan.keys) used.insert(key);
    for (const auto& [key, where] : testing_support::ScanSceneKeys(kRoot / "assets" / "scenes")) used.insert(key);
    for (const std::string& key : ConfiguredKeys(config)) used.insert(key);
    for (const auto& language : config["general"]["locale"]) {
      const std::string code = language["code"];
      // The configured url is taken as a path below the content folder.
      files[code] = Read(ReadText(kRoot / "content" / language["url"].get<std::string>()));
    }
  }

  // Initialized before the constructor's body runs, which already reads it for the dynamic keys.
  nlohmann::json config = Config();
  std::vector<std::string> unexplained;
  std::set<std::string> used;
  std::map<std::string, LanguageFile> files;
};

TEST_F(ShippedLanguages, EveryLookupNamesItsKeys) {
  // An empty list alone would also come from a scan that found no lookups, hence the sample keys
  // below.
  EXPECT_EQ(unexplained, std::vector<std::string>{});
  // Keys reached through each kind of lookup: a direct one, a forwarding helper, a dialog's braced
  // list, a choice, a built unit word, the configuration and a scene.
  for (const char* key : {"confirm_exit", "login_error", "maintenance_title", "second_ago", "hours", "medalKing",
                          "ch_eatu", "win_panel_title"}) {
    EXPECT_EQ(used.count(key), 1U) << key;
  }
}

TEST_F(ShippedLanguages, EveryFileHoldsEveryKeyOnceWithTheEnglishPlaceholders) {
  // Stops the test here if English is missing, because `files["en-US"]` would otherwise insert an
  // empty file and compare everything with that.
  ASSERT_EQ(files.count("en-US"), 1U);
  const LanguageFile& english = files["en-US"];
  // Has to change together with the number of locales in the configuration.
  EXPECT_EQ(files.size(), 4U);
  // English is compared with itself too, which reveals its repeated keys and the keys in use that
  // it lacks.
  for (const auto& [code, file] : files) {
    EXPECT_EQ(Faults(english, file, used), std::vector<std::string>{}) << code;
  }
}

// A device whose current language is the shipped file of that code.
class LanguageDevice {
 public:
  LanguageDevice(const std::string& code, const LanguageFile& file) {
    const auto language = CorbelEngine::Localization::LanguageForCode(code);
    device.runtime().CreateObject("Localization").AddComponent<VoxLocalization>().AddLanguage(language, file.items);
    EXPECT_TRUE(VoxLocalization::ChangeLanguage(language)) << code;
  }

  // Counts back from the device's own clock instead of the system's, so the result does not depend
  // on when the test runs.
  MiscUtility::TimePoint Ago(MiscUtility::TimePoint::duration span) {
    return MiscUtility::TimePoint(std::chrono::milliseconds(device.runtime().GetWorld().clock->UtcMilliseconds())) -
           span;
  }

 private:
  testing_support::TestDevice device;
  // Declared after the device because it needs the device's runtime, and therefore ended before
  // the device is destroyed.
  engine::Runtime::Scope scope{device.runtime()};
};

// The singular time-ago texts stand for spans whose counted component is 0 or 1 ("hour_ago" covers
// 45 to 89 minutes), so no language may write that number.
TEST_F(ShippedLanguages, SingularTimeAgoTextsWriteNoCount) {
  using namespace std::chrono_literals;
  using Span = MiscUtility::TimePoint::duration;
  for (const auto& [code, file] : files) {
    LanguageDevice device(code, file);
    // 46 minutes lies in the range of "hour_ago"; the other spans are a little over a minute, a
    // month and a half, and a little over a year.
    for (const Span span : {Span(46min), Span(61s), Span(45 * 24h), Span(400 * 24h)}) {
      const std::string text = MiscUtility::getTimeSinceString(device.Ago(span));
      EXPECT_FALSE(text.empty()) << code;
      // Looks for either digit anywhere in the text, so a written "1" or "0" fails in whatever
      // position the language puts it.
      EXPECT_EQ(text.find_first_of("01"), std::string::npos) << code << ": " << text;
    }
    // The counterpart: a plural span must still show its number, so a language can't pass by
    // dropping counts altogether.
    EXPECT_NE(MiscUtility::getTimeSinceString(device.Ago(3h)).find('3'), std::string::npos) << code;
  }
}

// Arabic is shaped in logical order and laid out right to left by the label; numbers, clocks and
// Latin names inside it keep their own order.
TEST_F(ShippedLanguages, ArabicKeepsNumbersClocksAndLatinNamesInOrder) {
  LanguageDevice device("ar-SA", files["ar-SA"]);
  // Searching for the whole argument proves its order: a reversed clock would read "51:20" and not
  // be found.
  EXPECT_NE(VoxLocalization::GetFormatedValueOf("xp_booster_already_active", "02:15").find("02:15"), std::string::npos);
  EXPECT_NE(VoxLocalization::GetFormatedValueOf("fb_bonus", "2,500").find("2,500"), std::string::npos);
  EXPECT_NE(VoxLocalization::GetFormatedValueOf("auto_notif_message", "Pip Jones").find("Pip Jones"),
            std::string::npos);
  EXPECT_NE(VoxLocalization::GetValueOf("privatecode_share_subject", true).find("Tumbleyard"), std::string::npos);
  const std::string shaped = VoxLocalization::GetValueOf("settings", true);
  EXPECT_NE(shaped, "الإعدادات");  // joined presentation forms, not the stored letters
}

}  // namespace
