/*
 * Builds a backend on a database in a temporary folder, lays the economy over it and lets tests
 * drive both. Accounts are made by sign-in requests, then seated in the room, and events take
 * their sender's account from that seating, so the order is sign in, seat, feed. Balances and
 * statistics are read back through the backend, so tests see what was stored and not what the
 * economy remembers. The clock stands still and the random bytes come from a fixed seed, which
 * keeps runs repeatable.
 */
#include "server/economy/economy_fixture.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

namespace economy_testing {

namespace {

server::backend::Catalogue TestCatalogue() {
  wire::backend::CatalogItem booster;
  booster.itemId = "xpboost_24h";
  booster.itemClass = "xp_booster";
  // A percent of 100 adds the grant once more: 50 points become 100.
  booster.customData = R"({"percent":100})";
  booster.consumable = wire::backend::Consumable{std::nullopt, 86400};
  booster.grantsInstance = true;
  return server::backend::Catalogue({booster});
}

}  // namespace

EconomyFixture::EconomyFixture() {
  // The process id keeps test processes that run side by side apart. Tests within one process
  // reuse the name, which works because the destructor removes the folder.
  folder_ = std::filesystem::temp_directory_path() / ("economy-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder_);
  database_ = server::store::Database::Open(folder_ / "backend.sqlite");
  server::backend::BackendSettings settings;
  // Both callbacks capture this fixture, so the backend must not outlive it.
  settings.nowMilliseconds = [this] { return now_; };
  settings.randomBytes = [this](std::size_t count) {
    std::string bytes(count, '\0');
    // One step of a linear congruential generator; the unsigned product wraps modulo 2^64 by
    // definition. The top byte is used because the low bits of such a generator repeat quickly.
    for (char& byte : bytes) byte = static_cast<char>((random_ = random_ * 6364136223846793005ULL + 1) >> 56);
    return bytes;
  };
  // Expected sums start from these: 1000 coins less a stake of 100 leave 900, and 12 gems cover a
  // charge of 5 but not a following one of 10.
  settings.startingCoins = 1000;
  settings.startingGems = 12;
  backend_ = std::make_unique<server::backend::Backend>(*database_, TestCatalogue(), settings);
  economy = std::make_unique<server::economy::Economy>(*backend_, server::economy::EconomySettings{});
  // The match name stays the same for the whole test, so an economy built anew still rules on the
  // same match.
  room.match = "run/app/1.2/eu/1";
  room.master = 1;
  room.bet = 100;
}

EconomyFixture::~EconomyFixture() {
  // The economy is declared before the backend and the database, so default destruction would end
  // it last. Resetting by hand takes the layers down from the top and closes the database before
  // its folder is deleted.
  economy.reset();
  backend_.reset();
  database_.reset();
  std::filesystem::remove_all(folder_);
}

std::string EconomyFixture::SignIn(const char* path, const char* idField, const std::string& id) {
  const nlohmann::json body = {{"TitleId", "tumbleyard"}, {idField, id}, {"CreateAccount", true}};
  const auto reply = backend_->Handle({path, "", body.dump()});
  // An ASSERT cannot be used in a function that returns a value, so a refused sign-in is recorded
  // and the code goes on.
  EXPECT_EQ(reply.status, 200) << reply.body;
  return nlohmann::json::parse(reply.body)["Data"].value("PlayFabId", "");
}

std::string EconomyFixture::SignInPlayer(const std::string& device) {
  return SignIn("/Client/LoginWithDevice", "DeviceId", device);
}

std::string EconomyFixture::SignInSeat(const std::string& customId) {
  return SignIn("/Client/LoginWithCustomID", "CustomId", customId);
}

void EconomyFixture::Seat(std::int32_t actor, const std::string& account) { room.members[actor] = account; }

// The actor must be seated first: the lookup would otherwise add an empty account to the room.
void EconomyFixture::Feed(std::int32_t senderActor, std::uint8_t code, const wr::EventData& data) {
  economy->Event(room, {senderActor, room.members[senderActor]}, code, data);
}

void EconomyFixture::EndMatch() {
  economy->Property(room, {room.master, room.members[room.master]}, 0, "go", wr::Value::Bool(true));
}

std::int64_t EconomyFixture::Balance(const std::string& account, const char* code) {
  std::int64_t balance = 0;
  backend_->Serve([&](server::backend::BackendContext& context) { balance = context.wallet.Balances(account)[code]; });
  return balance;
}

std::map<std::string, std::int32_t> EconomyFixture::Statistics(const std::string& account) {
  std::map<std::string, std::int32_t> statistics;
  backend_->Serve([&](server::backend::BackendContext& context) { statistics = context.data.Statistics(account); });
  return statistics;
}

void EconomyFixture::GiveBooster(const std::string& account) {
  backend_->Serve([&](server::backend::BackendContext& context) {
    // Puts the item straight into the inventory without a purchase. Its id must match the one in
    // TestCatalogue, and as the clock never moves, the 24 hours do not run out.
    context.inventory.Add(account, {"booster-1", "xpboost_24h", "24h", now_, now_ + 86'400'000});
  });
}

wr::EventData EconomyFixture::PlayerInGame(const std::string& account, std::int32_t bet, std::uint8_t seats,
                                           bool counts) {
  return {{8, wr::Value::Text(account)},
          {51, wr::Value::Bool(false)},
          {52, wr::Value::Int32(bet)},
          {53, wr::Value::Byte(seats)},
          {54, wr::Value::Bool(counts)}};
}

// The wire types matter as much as the values: the decoder refuses a ranking whose rank is an
// Int32 instead of a byte.
wr::EventData EconomyFixture::Ranking(const std::string& account, std::uint8_t rank, std::int32_t reward,
                                      std::uint8_t seats) {
  return {{8, wr::Value::Text(account)},  {1, wr::Value::Byte(1)},      {51, wr::Value::Byte(rank)},
          {52, wr::Value::Int32(reward)}, {53, wr::Value::Byte(seats)}, {54, wr::Value::Bool(false)},
          {55, wr::Value::Bool(true)}};
}

// A token of -1 marks the award for a final rank; the other grants use tokens from 0 up.
wr::EventData EconomyFixture::ExperienceGranted(const std::string& account, std::int16_t token,
                                                std::int32_t experience) {
  return {{8, wr::Value::Text(account)},      {1, wr::Value::Byte(1)},      {3, wr::Value::Int16(token)},
          {51, wr::Value::Int32(experience)}, {52, wr::Value::Bool(false)}, {53, wr::Value::Bool(true)}};
}

wr::EventData EconomyFixture::ForAccount(const std::string& account) {
  return {{8, wr::Value::Text(account)}, {1, wr::Value::Byte(1)}, {51, wr::Value::Int16(1)}, {52, wr::Value::Int16(1)}};
}

}  // namespace economy_testing
