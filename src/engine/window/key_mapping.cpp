/*
 * Maps an SDL keycode and its modifiers to the game's Key through two tables, one for chords and
 * one for plain keys. Key::Other means no match in both.
 */
#include "engine/window/key_mapping.h"

namespace engine::window {

namespace {

Key MapShortcut(SDL_Keycode keycode) {
  switch (keycode) {
    case SDLK_a:
      return Key::SelectAll;
    case SDLK_c:
      return Key::Copy;
    case SDLK_x:
      return Key::Cut;
    case SDLK_v:
      return Key::Paste;
    default:
      return Key::Other;
  }
}

Key MapPlainKey(SDL_Keycode keycode) {
  switch (keycode) {
    case SDLK_ESCAPE:
    // The back button of an Android device arrives as this keycode.
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_COPY:
      return Key::Copy;
    case SDLK_CUT:
      return Key::Cut;
    case SDLK_PASTE:
      return Key::Paste;
    default:
      return Key::Other;
  }
}

}  // namespace

Key MapKey(SDL_Keycode keycode, Uint16 modifiers) {
  // Command on a Mac keyboard plays the part of Ctrl.
  const bool shortcut = (modifiers & (KMOD_CTRL | KMOD_GUI)) != 0;
  if (shortcut) {
    const Key chord = MapShortcut(keycode);
    // Only a known chord ends the search here, so editing keys still work with Ctrl held: Ctrl+C
    // gives Copy, while Ctrl+Left finds no chord and gives Left from the plain table.
    if (chord != Key::Other) return chord;
  }
  return MapPlainKey(keycode);
}

}  // namespace engine::window
