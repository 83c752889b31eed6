#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "server/backend/backend.h"
#include "server/store/database.h"

namespace server_tests {

struct Answer {
  int status = 0;
  nlohmann::json body;
};

// A backend on a fresh database in a folder of its own, with a clock that moves only when told and
// a seeded generator, so that ids and tickets repeat from run to run.
class BackendFixture : public testing::Test {
 protected:
  BackendFixture();
  ~BackendFixture() override;

  Answer Call(std::string_view path, const nlohmann::json& body, const std::string& ticket = {});
  Answer CallRaw(std::string_view path, std::string_view body, const std::string& ticket = {});
  // Signs a new player in by device and returns the ticket; the id goes to playerId when asked.
  std::string SignInDevice(const std::string& deviceId, std::string* playerId = nullptr);
  void Advance(std::int64_t milliseconds) { now_ += milliseconds; }
  std::int64_t Now() const { return now_; }
  server::backend::Backend& backend() { return *backend_; }
  server::store::Database& database() { return *database_; }

 private:
  std::filesystem::path folder_;
  std::int64_t now_ = 1'767'225'600'000;
  std::mt19937_64 random_{7};
  std::unique_ptr<server::store::Database> database_;
  std::unique_ptr<server::backend::Backend> backend_;
};

}  // namespace server_tests
