/*
 * Drives the game in an SDL window by fixed frames of a sixtieth of a second. Input is pushed onto
 * SDL's event queue and followed by a step, so each call returns after the game has had a frame to
 * handle it. The runtime's scope is held between calls and has to be renewed around a restart.
 */
#include "tour/tour_device.h"

#include <SDL.h>

#include <cmath>

#include "app/register_game_types.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/ui_system.h"
#include "engine/window/png_writer.h"
#include "engine/window/sdl_display.h"

namespace tour {

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kFirstScene = "Start";

SDL_Event MouseButton(Uint32 type, Uint32 window, glm::ivec2 at) {
  SDL_Event event{};
  event.button.type = type;
  event.button.windowID = window;
  event.button.which = 0;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = at.x;
  event.button.y = at.y;
  return event;
}

}  // namespace

std::unique_ptr<TourDevice> TourDevice::Open(glm::ivec2 windowSize, std::string& error) {
  auto display = engine::window::SdlDisplay::Open({"Tumbleyard", nullptr, windowSize}, error);
  if (!display) return nullptr;
  // The constructor is private, so std::make_unique could not reach it.
  return std::unique_ptr<TourDevice>(new TourDevice(std::move(display)));
}

// The device is built from the world and the display, so both must stay declared before it.
TourDevice::TourDevice(std::shared_ptr<engine::window::SdlDisplay> display)
    : display_(std::move(display)), device_(world_, 1, display_) {
  Begin();
}

// The scope refers to the device's runtime and has to end before that runtime does.
TourDevice::~TourDevice() { scope_.reset(); }

void TourDevice::Begin() {
  scope_.emplace(device_.runtime());
  app::RegisterGameTypes(device_.runtime().Types());
}

bool TourDevice::StartGame(std::string& error) {
  return runtime().Local<engine::SceneLibrary>().LoadScene(kFirstScene, &error);
}

void TourDevice::Restart() {
  // The scope on the old runtime ends before the device restarts; Begin then enters the new one
  // and registers the types there again.
  scope_.reset();
  device_.Restart();
  Begin();
}

void TourDevice::Step() { device_.Step(kFrame); }

void TourDevice::Run(double seconds) {
  // The small margin keeps rounding in the sum from adding a frame: 0.6 seconds is 36 steps, not
  // 37. Zero seconds takes no step.
  for (double elapsed = 0; elapsed + 1e-9 < seconds; elapsed += kFrame) Step();
}

void TourDevice::Tap(glm::vec2 canvasPoint) {
  engine::Runtime& game = runtime();
  const glm::vec2 pixels = game.CanvasOrigin() + canvasPoint * game.PixelsPerUnit();
  // Mouse events are in the window's points; the drawable may be denser than that.
  int points = 0;
  int height = 0;
  SDL_GetWindowSize(SDL_GetWindowFromID(display_->WindowId()), &points, &height);
  // A window 540 points wide with a drawable of 1080 pixels has density 2, so pixel 300 becomes
  // point 150. The width's ratio serves both axes.
  const float density = points > 0 ? static_cast<float>(display_->PixelSize().x) / static_cast<float>(points) : 1.0f;
  const glm::ivec2 at{static_cast<int>(std::lround(pixels.x / density)),
                      static_cast<int>(std::lround(pixels.y / density))};
  SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, display_->WindowId(), at);
  SDL_PushEvent(&down);
  Step();
  SDL_Event up = MouseButton(SDL_MOUSEBUTTONUP, display_->WindowId(), at);
  SDL_PushEvent(&up);
  Step();
}

void TourDevice::SetWindowShown(bool shown) {
  SDL_Window* window = SDL_GetWindowFromID(display_->WindowId());
  if (shown) {
    SDL_ShowWindow(window);
  } else {
    SDL_HideWindow(window);
  }
  // One frame runs with the window in its new state before the caller goes on.
  Step();
}

void TourDevice::PressBack() {
  SDL_Event key{};
  key.key.type = SDL_KEYDOWN;
  key.key.windowID = display_->WindowId();
  key.key.state = SDL_PRESSED;
  key.key.keysym.sym = SDLK_ESCAPE;
  key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&key);
  Step();
}

bool TourDevice::Save(const std::filesystem::path& file) {
  const engine::gfx::Bitmap shot = engine::ui::UiSystem::Screenshot(runtime());
  // An empty screenshot returns false before any file is written.
  return !shot.Empty() && engine::window::WritePng(shot, file);
}

}  // namespace tour
