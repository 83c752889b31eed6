#pragma once

#include <SDL.h>

#include "engine/core/input_event.h"

namespace engine::window {

// The game's key for a pressed key with its modifiers: the editing keys, Escape as the back key,
// and the shortcut chords for the clipboard.
Key MapKey(SDL_Keycode keycode, Uint16 modifiers);

}  // namespace engine::window
