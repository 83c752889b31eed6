/*
 * Builds a real backend on a temporary SQLite database and lets tests call it by path, body and
 * ticket without HTTP. The backend takes its time and random bytes from the fixture's own members,
 * so moving the fixture's clock moves the backend's too. Call turns JSON into text and passes it
 * to CallRaw, which parses the reply.
 */
#include "server/backend/backend_fixture.h"

#include <unistd.h>

namespace server_tests {
namespace {

// One item for each behaviour the tests tell apart: a currency bundle, an instance that expires
// after 3600 seconds, and a prize that cannot be bought.
server::backend::Catalogue TestCatalogue() {
  wire::backend::CatalogItem coins;
  coins.itemId = "coins_100";
  coins.itemClass = "gold";
  coins.bundledVirtualCurrencies = {{"CO", 100}};
  wire::backend::CatalogItem booster;
  booster.itemId = "xpboost_1h";
  booster.itemClass = "xp_booster";
  booster.displayName = "1h";
  booster.consumable = wire::backend::Consumable{std::nullopt, 3600};
  booster.grantsInstance = true;
  wire::backend::CatalogItem prize;
  prize.itemId = "spin_gems_10";
  prize.itemClass = "lucky_spin";
  prize.bundledVirtualCurrencies = {{"GE", 10}};
  return server::backend::Catalogue({coins, booster, prize});
}

}  // namespace

BackendFixture::BackendFixture() {
  // The generator starts from a fixed seed, so its number repeats in each process; the process id
  // keeps test processes running side by side in separate folders.
  folder_ = std::filesystem::temp_directory_path() /
            ("backend-test-" + std::to_string(::getpid()) + "-" + std::to_string(random_()));
  std::filesystem::create_directories(folder_);
  database_ = server::store::Database::Open(folder_ / "backend.sqlite");
  server::backend::BackendSettings settings;
  settings.nowMilliseconds = [this] { return now_; };
  settings.randomBytes = [this](std::size_t count) {
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random_() & 0xff);
    return bytes;
  };
  backend_ = std::make_unique<server::backend::Backend>(*database_, TestCatalogue(), settings);
}

BackendFixture::~BackendFixture() {
  // The backend was built on a reference to the database, so it goes first, and the database goes
  // before its folder is deleted.
  backend_.reset();
  database_.reset();
  std::filesystem::remove_all(folder_);
}

Answer BackendFixture::CallRaw(std::string_view path, std::string_view body, const std::string& ticket) {
  const auto reply = backend_->Handle({path, ticket, body});
  return {reply.status, nlohmann::json::parse(reply.body)};
}

Answer BackendFixture::Call(std::string_view path, const nlohmann::json& body, const std::string& ticket) {
  return CallRaw(path, body.dump(), ticket);
}

std::string BackendFixture::SignInDevice(const std::string& deviceId, std::string* playerId) {
  const Answer answer =
      Call("/Client/LoginWithDevice", {{"TitleId", "tumbleyard"}, {"DeviceId", deviceId}, {"CreateAccount", true}});
  // EXPECT and not ASSERT, because a fatal gtest check can only stand in a function returning
  // void.
  EXPECT_EQ(answer.status, 200) << answer.body.dump();
  if (playerId != nullptr) *playerId = answer.body["Data"].value("PlayFabId", "");
  return answer.body["Data"].value("SessionTicket", "");
}

}  // namespace server_tests
