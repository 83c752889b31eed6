/*
 * Starts the game in stages that build on each other: command line, data folder, world, services,
 * runtime, types and first scene, then the main loop. A folder, display, services or scene that
 * fails prints its error and ends the program with code 1.
 */
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "app/register_game_types.h"
#include "app/startup/command_line.h"
#include "app/startup/data_folder.h"
#include "app/startup/game_window.h"
#include "app/startup/services_connection.h"
#include "devscenes/register_developer_types.h"
#include "engine/assets/console.h"
#include "engine/core/main_loop.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_library.h"

namespace {

constexpr const char* kFirstScene = "Start";

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  auto line = app::ParseCommandLine(argc, argv, exitCode);
  // The parser chooses the exit code when it returns no line; left untouched, it is 0.
  if (!line) return exitCode;

  std::string error;
  auto folder = app::DataFolder::Open(line->dataFolder, error);
  if (!folder) {
    std::cerr << "tumbleyard: " << error << "\n";
    return 1;
  }
  engine::World world = app::OpenGameWorld(folder->Path(), error);
  if (!world.display) {
    std::cerr << "tumbleyard: " << error << "\n";
    return 1;
  }
  auto services = app::ServicesConnection::Open(line->server, folder->Path(), error);
  if (!services) {
    std::cerr << "tumbleyard: " << error << "\n";
    return 1;
  }
  // Connecting and seeding both work on the world object, so they come before it is moved into the
  // runtime.
  services->Connect(world, "tumbleyard/" + world.applicationVersion);
  world.seed = std::random_device{}();
  engine::Runtime runtime(std::move(world));
  // Declared after the runtime, so it's destroyed first.
  engine::Runtime::Scope scope(runtime);
  // Warnings and errors also go to the terminal that started the game.
  runtime.Local<engine::Console>().SetEcho(true);
  app::RegisterGameTypes(runtime.Types());
  Kestrune::Tumbleyard::Staging::RegisterDeveloperTypes(runtime.Types());
  const std::string scene = line->scene.empty() ? kFirstScene : line->scene;
  auto& scenes = runtime.Local<engine::SceneLibrary>();
  // The known names follow the error, which helps when a scene given on the command line is
  // mistyped.
  if (!scenes.LoadScene(scene, &error)) {
    std::cerr << "tumbleyard: " << error << "\n";
    std::cerr << "tumbleyard: known scenes:";
    for (const std::string& name : scenes.SceneNames()) std::cerr << " " << name;
    std::cerr << "\n";
    return 1;
  }
  engine::RunMainLoop(runtime);
  return 0;
}
