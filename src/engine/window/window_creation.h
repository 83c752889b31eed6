#pragma once

#include <string>

#include <SDL.h>

#include "engine/window/sdl_handles.h"
#include "engine/window/window_options.h"

namespace engine::window {

// A resizable, high-density window, portrait and fitted to the screen unless the options give a size.
SdlPtr<SDL_Window> CreateSdlWindow(const WindowOptions& options, std::string& error);

// An accelerated renderer that waits for the refresh where the platform has one, else the software one.
SdlPtr<SDL_Renderer> CreateSdlRenderer(SDL_Window* window, std::string& error);

}  // namespace engine::window
