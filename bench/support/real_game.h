#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/startup/data_folder.h"
#include "app/startup/services_connection.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"

namespace bench {

// The game as its program opens it: its data folder, a real window drawn through OpenGL, the services
// started inside it over HTTPS and UDP, and the first scene. Only the clock may differ: a manual one
// lets a measuring program play minutes of a match in seconds.
class RealGame {
 public:
  // Throws std::runtime_error with the reason when the game cannot open.
  RealGame(const std::filesystem::path& dataFolder, std::shared_ptr<engine::ManualClock> manualClock = {});
  ~RealGame();
  RealGame(const RealGame&) = delete;
  RealGame& operator=(const RealGame&) = delete;

  engine::Runtime& runtime() { return *runtime_; }

 private:
  std::optional<app::DataFolder> folder_;
  std::optional<app::ServicesConnection> services_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<engine::Runtime::Scope> scope_;
};

}  // namespace bench
