/*
 * Settles where the game's SDL window goes, opens it, and finds a renderer that works in it. The
 * window's rectangle is computed before the window exists, from the usable area of display 0 or
 * from the fallback screen, and the icon is set once the window is open. Both creating functions
 * return an empty handle and put SDL's message in error when they fail; on success they leave
 * error alone.
 */
#include "engine/window/window_creation.h"

#include <array>

#include "engine/window/window_geometry.h"

namespace engine::window {

namespace {

// The smallest laptop screen the game has to fit, for platforms that cannot tell.
constexpr ScreenArea kFallbackScreen{{0, 0}, {1366, 768}};

ScreenArea UsableScreen() {
  SDL_Rect bounds;
  // The short circuit matters: bounds is filled only by a successful query and must not be read
  // after a failed one.
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return kFallbackScreen;
  return {{bounds.x, bounds.y}, {bounds.w, bounds.h}};
}

ScreenArea Placement(const WindowOptions& options) {
  const ScreenArea usable = UsableScreen();
  if (!options.size) return FitPortraitWindow(usable);
  // A given size is used as it stands and centred in the usable area: 400 x 600 on the fallback
  // screen starts at (483, 84).
  return {usable.origin + (usable.size - *options.size) / 2, *options.size};
}

void SetIcon(SDL_Window* window, const gfx::Bitmap& icon) {
  if (icon.Empty()) return;
  // SDL only reads the pixels while it copies them into the window's icon.
  SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()),
                                                                 icon.width, icon.height, 32, icon.width * 4,
                                                                 SDL_PIXELFORMAT_RGBA32));
  if (surface) SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

SdlPtr<SDL_Window> CreateSdlWindow(const WindowOptions& options, std::string& error) {
  const ScreenArea placement = Placement(options);
  SdlPtr<SDL_Window> window(SDL_CreateWindow(options.title.c_str(), placement.origin.x, placement.origin.y,
                                             placement.size.x, placement.size.y,
                                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  if (options.icon) SetIcon(window.get(), *options.icon);
  return window;
}

SdlPtr<SDL_Renderer> CreateSdlRenderer(SDL_Window* window, std::string& error) {
  constexpr std::array<Uint32, 2> kChoices{
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE,
      SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE,
  };
  // Tried in order, and both choices ask for render targets. The index -1 lets SDL take the first
  // driver that supports the flags.
  for (const Uint32 flags : kChoices) {
    if (SdlPtr<SDL_Renderer> renderer{SDL_CreateRenderer(window, -1, flags)}) return renderer;
  }
  // SDL keeps its latest error, so the message tells why the software renderer failed.
  error = std::string("cannot draw in the window: ") + SDL_GetError();
  return nullptr;
}

}  // namespace engine::window
