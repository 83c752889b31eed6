/*
 * Opens the game in the order its parts need each other: the data folder, the world with its
 * window, the services, the runtime and the first scene.
 */
#include "support/real_game.h"

#include <random>
#include <stdexcept>
#include <string>

#include "app/register_game_types.h"
#include "app/startup/game_window.h"
#include "engine/scene/scene_library.h"

namespace bench {

RealGame::RealGame(const std::filesystem::path& dataFolder, std::shared_ptr<engine::ManualClock> manualClock) {
  std::string error;
  auto opened = app::DataFolder::Open(dataFolder, error);
  if (!opened) throw std::runtime_error(error);
  folder_.emplace(std::move(*opened));
  engine::World world = app::OpenGameWorld(folder_->Path(), error);
  if (!world.display) throw std::runtime_error(error);
  // Clock, services and seed have to be set before the world is moved into the runtime.
  if (manualClock) world.clock = std::move(manualClock);
  services_ = app::ServicesConnection::Open(std::nullopt, folder_->Path(), error);
  if (!services_) throw std::runtime_error(error);
  services_->Connect(world, "tumbleyard/" + world.applicationVersion);
  world.seed = std::random_device{}();
  runtime_ = std::make_unique<engine::Runtime>(std::move(world));
  scope_ = std::make_unique<engine::Runtime::Scope>(*runtime_);
  app::RegisterGameTypes(runtime_->Types());
  if (!runtime_->Local<engine::SceneLibrary>().LoadScene("Start", &error)) throw std::runtime_error(error);
}

// The scope refers to the runtime and so goes first. The services and the folder outlast both,
// since members are destroyed after this body.
RealGame::~RealGame() {
  scope_.reset();
  runtime_.reset();
}

}  // namespace bench
