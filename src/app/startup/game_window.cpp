/*
 * Gathers the folders, window and sound the engine runs on into one World. A missing icon or sound
 * device is tolerated; only opening the display can report through the error text.
 */
#include "app/startup/game_window.h"

#include <cstdio>

#include "engine/audio/openal_output.h"
#include "engine/audio/silent_output.h"
#include "engine/gfx/svg_document.h"
#include "engine/window/sdl_display.h"
#include "server/hosting/program_folders.h"

namespace app {

namespace {

constexpr int kIconSize = 128;

// Reads the whole drawing into memory, parses it and renders it as a square bitmap. Null at any
// failed step, which leaves the window options without an icon.
engine::gfx::BitmapRef LoadIcon(const std::filesystem::path& assets) {
  std::FILE* file = std::fopen((assets / "art/ui/die-5.svg").c_str(), "rb");
  if (file == nullptr) return nullptr;
  std::string bytes;
  char buffer[4096];
  for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, read);
  std::fclose(file);
  auto loaded = engine::gfx::SvgDocument::Load(bytes);
  if (!loaded.document) return nullptr;
  auto bitmap = loaded.document->Render(kIconSize, kIconSize);
  return bitmap ? std::make_shared<const engine::gfx::Bitmap>(std::move(*bitmap)) : nullptr;
}

// Falls back to a silent output, so the world has an audio object even where no sound device
// opens.
std::shared_ptr<engine::AudioOutput> OpenSound() {
  auto opened = engine::audio::OpenAlOutput::Open();
  if (opened.output) return std::shared_ptr<engine::AudioOutput>(std::move(opened.output));
  return std::make_shared<engine::audio::SilentOutput>();
}

}  // namespace

engine::World OpenGameWorld(const std::filesystem::path& dataFolder, std::string& error) {
  engine::World world;
  world.assetsFolder = server::hosting::ShippedFolder("TUMBLEYARD_ASSETS", "assets");
  world.dataFolder = dataFolder;
  engine::window::WindowOptions options;
  options.title = "Tumbleyard";
  // Needs assetsFolder, which is therefore set first.
  options.icon = LoadIcon(world.assetsFolder);
  world.display = engine::window::SdlDisplay::Open(options, error);
  world.audio = OpenSound();
  return world;
}

}  // namespace app
