#include "server/web/web_rules.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace {

class WebRulesTest : public testing::Test {
 protected:
  ~WebRulesTest() override { std::filesystem::remove(file_); }

  server::web::WebRules Load(const std::string& text) {
    std::ofstream(file_) << text;
    return server::web::LoadWebRules(file_);
  }

  std::filesystem::path file_ =
      std::filesystem::temp_directory_path() / ("web-rules-" + std::to_string(::getpid()) + ".json");
};

TEST_F(WebRulesTest, ReadsThePriceTheCoinRangeAndTheBonus) {
  const auto rules = Load(R"({"general": {"fb_bonus": 300},
      "slotData": {"gems": 15, "chipsStart": 100, "chipsEnd": 900, "chipsStep": 200, "chipsIcons": []}})");
  EXPECT_EQ(rules.spin.price, 15);
  EXPECT_EQ(rules.spin.chipsStart, 100);
  EXPECT_EQ(rules.spin.chipsEnd, 900);
  EXPECT_EQ(rules.spin.chipsStep, 200);
  EXPECT_EQ(rules.socialBonus, 300);
}

TEST_F(WebRulesTest, RefusesRulesItCannotHonour) {
  for (const char* text : {
           R"({"general": {}})",
           R"({"slotData": {"gems": 0, "chipsStart": 1, "chipsEnd": 2, "chipsStep": 1}})",
           R"({"slotData": {"gems": 5, "chipsStart": 100, "chipsEnd": 900, "chipsStep": 0}})",
           R"({"slotData": {"gems": 5, "chipsStart": 1, "chipsEnd": 1000000, "chipsStep": 1}})",
           R"({"slotData": {"gems": -5, "chipsStart": 1, "chipsEnd": 2, "chipsStep": 1}})",
           R"({"slotData": {"gems": 2.5, "chipsStart": 1, "chipsEnd": 2, "chipsStep": 1}})",
           R"([1, 2])",
           R"({"slotData": )",
       }) {
    EXPECT_THROW(Load(text), std::runtime_error) << text;
  }
}

}  // namespace
