// The content folder as it ships: the files the game downloads parse and hold what the game reads.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "server/content/content_files.h"
#include "server/web/web_rules.h"

namespace {

// The root comes from a path fixed at build time, so the tests read the same files whatever
// directory they are started from.
const std::filesystem::path kContent = std::filesystem::path(TUMBLEYARD_SOURCE_DIR) / "content";
// The closing slash is part of the prefix: PathOf steps back one character to keep it as the
// leading slash of the path.
constexpr std::string_view kBase = "https://content.tumbleyard.test/";

// A file that cannot be opened gives the parser an empty input, which throws, so a missing
// configuration fails the test that asked for it.
nlohmann::json Config() {
  std::ifstream stream(kContent / "config.json");
  return nlohmann::json::parse(stream);
}

// The path under the content folder that an address of the content host names.
std::string PathOf(const std::string& address) {
  // The base followed by "locale/en-US.lang" gives "/locale/en-US.lang", and a bare "config.json"
  // gives "/config.json". An address on any other host also just gets a slash in front, so the
  // lookup treats it as a file name.
  return address.rfind(kBase, 0) == 0 ? address.substr(kBase.size() - 1) : "/" + address;
}

TEST(ShippedContentTest, TheConfigurationHasEveryBlockAndKey) {
  const nlohmann::json config = Config();
  // The empty block name stands for the top level of the document; the other names are objects
  // directly under it.
  const std::vector<std::pair<std::string, std::vector<std::string>>> blocks{
      {"",
       {"general", "chatPresets", "medalMap", "gameOptions", "tweaks", "slotData", "avatars", "charactersV2",
        "botCharacters", "regions", "androidOverride", "iOSOverride"}},
      {"general",
       {"maintenance", "appVersion", "marketingURL", "tnc", "fb_like_url", "fb_bonus", "feedbackEmail", "rate_interval",
        "rate_on_win", "enable_likeus", "spin_xpboost_enable", "locale", "notifJoinMeCoolDown", "connErrRtyBaseDelay",
        "connErrRtyDurationMultiplier", "connErrRtyMaxAttempts", "botCounties"}},
      {"chatPresets", {"keys"}},
      {"medalMap", {"keys", "level"}},
      {"gameOptions",
       {"betsClassic", "betsMaster", "betsQuick", "betsPrivate", "dieUnrollGems", "diePowerUpGems", "dieUnrollDuration",
        "botAddDelayOnline"}},
      {"tweaks", {"T1", "T2", "T3", "T4"}},
      {"slotData", {"gems", "chipsStart", "chipsEnd", "chipsStep", "chipsIcons"}},
  };
  for (const auto& [block, keys] : blocks) {
    // A missing block throws here and ends the test, while a missing key is only recorded, so one
    // run lists all the keys a block lacks.
    const nlohmann::json& object = block.empty() ? config : config.at(block);
    for (const auto& key : keys) EXPECT_TRUE(object.contains(key)) << block << "." << key;
  }
  for (const auto& language : config["general"]["locale"]) {
    for (const char* key : {"name", "code", "url", "flag"}) EXPECT_TRUE(language.contains(key)) << key;
  }
  for (const auto& character : config["charactersV2"]) {
    for (const char* key : {"id", "name", "info", "unlockOn", "unlockAt", "unlockID", "hidden"}) {
      EXPECT_TRUE(character.contains(key)) << key;
    }
  }
  // Only the counts are compared: a medal key added without its level makes the two lists differ
  // in length.
  EXPECT_EQ(config["medalMap"]["keys"].size(), config["medalMap"]["level"].size());
  // The overrides are strings that hold a JSON document of their own, so they need a second parse.
  // A plain nested object would already throw at the conversion to a string.
  EXPECT_TRUE(nlohmann::json::parse(config["androidOverride"].get<std::string>()).is_object());
  EXPECT_TRUE(nlohmann::json::parse(config["iOSOverride"].get<std::string>()).is_object());
  // The server reads its web rules from the same file the game downloads, so an edit made for the
  // game must not break that reader.
  EXPECT_NO_THROW(server::web::LoadWebRules(kContent / "config.json"));
}

TEST(ShippedContentTest, EveryPictureAndPageTheConfigurationNamesIsServed) {
  const nlohmann::json config = Config();
  // The conversion throws unless the avatars are a list of strings.
  std::vector<std::string> addresses = config["avatars"];
  for (const auto& icon : config["slotData"]["chipsIcons"]) addresses.push_back(icon);
  for (const auto& language : config["general"]["locale"]) {
    addresses.push_back(language["url"]);
    addresses.push_back(language["flag"]);
  }
  addresses.push_back(config["general"]["tnc"]);
  addresses.push_back(config["general"]["marketingURL"]);
  std::ifstream catalogueFile(kContent / "catalogue.json");
  const nlohmann::json catalogue = nlohmann::json::parse(catalogueFile);
  for (const auto& item : catalogue["Catalog"]) addresses.push_back(item["ItemImageUrl"]);
  addresses.emplace_back("config.json");
  addresses.emplace_back("locale/en-US.lang");
  // The default avatar and the random ones of the computer seats.
  addresses.emplace_back("content/ludo/avatars/default.png");
  // Numbers below ten get a leading zero: 1 asks for "01.png" and 10 for "10.png".
  for (int n = 1; n <= 10; ++n)
    addresses.push_back("content/ludo/avatars/" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".png");
  const server::content::ContentFiles files(kContent);
  for (const auto& address : addresses) {
    // Asking the handler instead of the disk also covers its mapping from path to file. Every
    // address is tried, and a failure prints the one that was not served.
    EXPECT_EQ(files.Handle("GET", PathOf(address)).status, 200) << address;
  }
}

TEST(ShippedContentTest, TheEnglishLanguageFileParsesWithoutDuplicateKeys) {
  pugi::xml_document document;
  // Nothing below means anything without a parsed document, so a failure stops the test here.
  ASSERT_TRUE(document.load_file((kContent / "locale" / "en-US.lang").c_str()));
  const pugi::xml_node resources = document.child("resources");
  std::set<std::string> keys;
  for (const pugi::xml_node entry : resources.children()) {
    // A comment node has no attributes, so its key would read as empty and fail the check below.
    if (entry.type() == pugi::node_comment) continue;
    // The key is the value of the first attribute, whatever that attribute is called. pugixml
    // returns an empty string, not null, when there is none.
    const std::string key = entry.first_attribute().value();
    EXPECT_FALSE(key.empty());
    // The text must be the entry's first child: an entry that is empty or opens with a nested
    // element fails.
    EXPECT_FALSE(std::string(entry.first_child().value()).empty()) << key;
    EXPECT_TRUE(keys.insert(key).second) << "duplicate key " << key;
  }
  // A few the game formats or builds at run time.
  for (const char* key : {"spin_msg", "fb_bonus_msg", "bad_luck", "spin_error", "rule_classic", "rule_team",
                          "notif_msg_gift_coins", "version", "char_info_c12"}) {
    EXPECT_TRUE(keys.count(key) == 1) << key;
  }
  // The placeholder must survive translation edits. A missing entry reads as empty text and fails
  // the same way.
  EXPECT_NE(std::string(resources.find_child_by_attribute("name", "spin_msg").child_value()).find("{0}"),
            std::string::npos);
  // A lower bound on distinct keys: adding entries passes, dropping below 278 fails.
  EXPECT_GE(keys.size(), 278U);
}

}  // namespace
