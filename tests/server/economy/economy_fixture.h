/*
 * Lets a test play a match against the economy: sign players in, seat the accounts that come back,
 * feed events made by the static builders, then compare balances and statistics. The room and the
 * economy are open to derived tests, which may change the seating or put a new economy over the
 * same stored data.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "server/backend/backend.h"
#include "server/economy/economy.h"
#include "server/store/database.h"

namespace economy_testing {

namespace wr = wire::realtime;

// A backend on a fresh database, the economy over it, and one room of two actors whose master is
// actor 1. Events are fed as the room service forwards them.
class EconomyFixture : public testing::Test {
 protected:
  EconomyFixture();
  ~EconomyFixture() override;

  std::string SignInPlayer(const std::string& device);
  std::string SignInSeat(const std::string& customId);
  void Seat(std::int32_t actor, const std::string& account);
  void Feed(std::int32_t senderActor, std::uint8_t code, const wr::EventData& data);
  void EndMatch();
  std::int64_t Balance(const std::string& account, const char* code);
  std::map<std::string, std::int32_t> Statistics(const std::string& account);
  void GiveBooster(const std::string& account);

  static wr::EventData PlayerInGame(const std::string& account, std::int32_t bet, std::uint8_t seats, bool counts);
  static wr::EventData Ranking(const std::string& account, std::uint8_t rank, std::int32_t reward, std::uint8_t seats);
  static wr::EventData ExperienceGranted(const std::string& account, std::int16_t token, std::int32_t experience);
  static wr::EventData ForAccount(const std::string& account);

  // Passed along with each event, so a change made here counts from the next Feed or EndMatch.
  server::economy::RoomFacts room;
  std::unique_ptr<server::economy::Economy> economy;
  server::backend::Backend& backend() { return *backend_; }

 private:
  std::string SignIn(const char* path, const char* idField, const std::string& id);

  std::filesystem::path folder_;
  // Milliseconds; nothing advances it, so times within a test are all equal.
  std::int64_t now_ = 1'767'225'600'000;
  std::uint64_t random_ = 11;
  // Must be open before the backend is built and stay open until the backend is gone.
  std::unique_ptr<server::store::Database> database_;
  std::unique_ptr<server::backend::Backend> backend_;
};

}  // namespace economy_testing
