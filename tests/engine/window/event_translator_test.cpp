/*
 * Feeds hand-built SDL events to a translator and checks which engine event comes out, or that
 * none does. Small builders fill in just the SDL fields a case needs, and As unwraps the optional
 * variant that Translate returns. A translator remembers whether the mouse button is held and
 * which finger is the pointer, so the order of calls within a test matters and every test starts
 * with a new one. No window is opened: the window id and the scale are plain constants.
 */
#include "engine/window/event_translator.h"

#include <cstring>

#include <gtest/gtest.h>

namespace engine::window {
namespace {

// The builders stamp this id on their events, because a translator ignores those that name another
// window.
constexpr Uint32 kWindow = 7;
// A dense screen: 100 x 200 points drawn as 200 x 400 pixels.
const SurfaceScale kScale{{2, 2}, {200, 400}};

// The values follow the field order of SDL's button struct. The state field stays 0 for a press
// too, so only the event type tells a press from a release.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button = {type, 0, kWindow, which, button, 0, 1, 0, x, y};
  return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = kWindow;
  event.motion.which = which;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in points as for the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  event.tfinger.windowID = kWindow;
  return event;
}

SDL_Event KeyPress(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.windowID = kWindow;
  event.key.repeat = repeat;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  return event;
}

// The whole-number field drops the fraction, so 1.5 is stored there as 1 and only preciseY keeps
// it.
SDL_Event WheelTurn(float y, Uint32 direction, int x = 10, int atY = 20) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.windowID = kWindow;
  event.wheel.y = static_cast<Sint32>(y);
  event.wheel.preciseY = y;
  event.wheel.direction = direction;
  event.wheel.mouseX = x;
  event.wheel.mouseY = atY;
  return event;
}

SDL_Event WindowChangeEvent(Uint8 change, Uint32 window = kWindow) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = window;
  event.window.event = change;
  return event;
}

// Fails the test on an empty or different event but still returns a default T. The caller can then
// read a field in the same expression without a bad variant access, and the other checks go on. An
// empty event is shown as index 99.
template <typename T>
T As(const std::optional<InputEvent>& event) {
  EXPECT_TRUE(event.has_value());
  EXPECT_TRUE(event && std::holds_alternative<T>(*event)) << "index " << (event ? event->index() : 99);
  return event && std::holds_alternative<T>(*event) ? std::get<T>(*event) : T{};
}

TEST(EventTranslator, LeftMouseButtonIsThePointerInDrawablePixels) {
  EventTranslator translator(kWindow);
  EXPECT_FALSE(translator.Translate(MouseMotion(1, 1), kScale)) << "hover is no pointer move";
  // Points times the scale of 2 give pixels: (10, 20) becomes (20, 40).
  EXPECT_EQ(As<PointerDown>(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), kScale)).position,
            glm::vec2(20, 40));
  EXPECT_EQ(As<PointerMove>(translator.Translate(MouseMotion(15, 25), kScale)).position, glm::vec2(30, 50));
  // Another button is ignored while the left one is held, and does not disturb the press under
  // way.
  EXPECT_FALSE(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), kScale));
  EXPECT_EQ(As<PointerUp>(translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 16, 26), kScale)).position,
            glm::vec2(32, 52));
  // After the release a move is hovering again and yields nothing.
  EXPECT_FALSE(translator.Translate(MouseMotion(17, 27), kScale));
  EXPECT_FALSE(translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 16, 26), kScale)) << "no up without a down";
}

TEST(EventTranslator, FirstFingerIsThePointerAndSdlsMouseCopyIsDropped) {
  EventTranslator translator(kWindow);
  // Fractions are taken of the drawable size, 200 x 400: 0.5 * 200 = 100 and 0.25 * 400 = 100.
  EXPECT_EQ(As<PointerDown>(translator.Translate(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.25f), kScale)).position,
            glm::vec2(100, 100));
  // SDL can send a touch a second time as a mouse event marked with this id. Letting it through
  // would press twice for one finger.
  EXPECT_FALSE(
      translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), kScale));
  EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERDOWN, 6, 0.1f, 0.1f), kScale)) << "second finger";
  EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERMOTION, 6, 0.2f, 0.2f), kScale));
  EXPECT_EQ(As<PointerMove>(translator.Translate(Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f), kScale)).position,
            glm::vec2(100, 200));
  // A fraction of 1 maps to the full width of 200, one past the last pixel column.
  EXPECT_EQ(As<PointerUp>(translator.Translate(Finger(SDL_FINGERUP, 5, 1.0f, 0.5f), kScale)).position,
            glm::vec2(200, 200));
  // The second finger never became the pointer, so its lift must not report an up.
  EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERUP, 6, 0.2f, 0.2f), kScale));
  EXPECT_TRUE(translator.Translate(Finger(SDL_FINGERDOWN, 6, 0.2f, 0.2f), kScale)) << "a new touch after the lift";
}

TEST(EventTranslator, WheelIsPositiveTowardsTheEndOfTheContent) {
  EventTranslator translator(kWindow);
  // SDL counts a turn towards the user as negative, and the engine counts it as positive lines, so
  // the sign is turned round.
  const Wheel towardsUser = As<Wheel>(translator.Translate(WheelTurn(-2, SDL_MOUSEWHEEL_NORMAL), kScale));
  EXPECT_EQ(towardsUser.lines, 2);
  EXPECT_EQ(towardsUser.position, glm::vec2(20, 40));
  // The fraction survives, so the value comes from preciseY and not from the whole-number field.
  EXPECT_EQ(As<Wheel>(translator.Translate(WheelTurn(1.5f, SDL_MOUSEWHEEL_NORMAL), kScale)).lines, -1.5f);
  // Flipped means that SDL's value already has the opposite sign. It is turned back to -1 first
  // and then becomes 1 line like any other.
  EXPECT_EQ(As<Wheel>(translator.Translate(WheelTurn(1, SDL_MOUSEWHEEL_FLIPPED), kScale)).lines, 1);
  EXPECT_FALSE(translator.Translate(WheelTurn(0, SDL_MOUSEWHEEL_NORMAL), kScale)) << "sideways only";
}

TEST(EventTranslator, MapsKeysAndShortcuts) {
  struct KeyCase {
    SDL_Keycode key;
    Uint16 mod;
    Key expected;
    bool shift;
  };
  // Letters count only as shortcuts: V with Ctrl is Paste, but V alone or A with Alt is Other, as
  // typed text arrives by a separate event. Shift is reported beside the key and does not stop a
  // shortcut, so Ctrl+Shift+V is Paste with shift set. Ctrl leaves an arrow key as it is.
  const KeyCase cases[] = {
      {SDLK_ESCAPE, KMOD_NONE, Key::Back, false},
      {SDLK_AC_BACK, KMOD_NONE, Key::Back, false},
      {SDLK_RETURN, KMOD_NONE, Key::Enter, false},
      {SDLK_KP_ENTER, KMOD_NONE, Key::Enter, false},
      {SDLK_BACKSPACE, KMOD_NONE, Key::Backspace, false},
      {SDLK_DELETE, KMOD_NONE, Key::Delete, false},
      {SDLK_LEFT, KMOD_LSHIFT, Key::Left, true},
      {SDLK_RIGHT, KMOD_RSHIFT, Key::Right, true},
      {SDLK_HOME, KMOD_NONE, Key::Home, false},
      {SDLK_END, KMOD_SHIFT, Key::End, true},
      {SDLK_TAB, KMOD_NONE, Key::Tab, false},
      {SDLK_a, KMOD_LCTRL, Key::SelectAll, false},
      {SDLK_c, KMOD_RCTRL, Key::Copy, false},
      {SDLK_x, KMOD_LGUI, Key::Cut, false},
      {SDLK_v, KMOD_CTRL | KMOD_SHIFT, Key::Paste, true},
      {SDLK_v, KMOD_NONE, Key::Other, false},
      {SDLK_a, KMOD_LALT, Key::Other, false},
      {SDLK_LEFT, KMOD_LCTRL, Key::Left, false},
      {SDLK_PASTE, KMOD_NONE, Key::Paste, false},
      {SDLK_F5, KMOD_NONE, Key::Other, false},
  };
  EventTranslator translator(kWindow);
  for (const auto& c : cases) {
    // Names the key in a failure, since all cases share the same checks.
    SCOPED_TRACE(SDL_GetKeyName(c.key));
    const KeyDown down = As<KeyDown>(translator.Translate(KeyPress(c.key, c.mod), kScale));
    EXPECT_EQ(down.key, c.expected);
    EXPECT_EQ(down.shift, c.shift);
  }
}

TEST(EventTranslator, HeldBackKeyFiresOnceWhileEditingKeysRepeat) {
  EventTranslator translator(kWindow);
  // A repeat of Back is dropped, so holding the key cannot go back several times. For Backspace
  // repeating is what the user wants.
  EXPECT_FALSE(translator.Translate(KeyPress(SDLK_ESCAPE, KMOD_NONE, 1), kScale));
  EXPECT_EQ(As<KeyDown>(translator.Translate(KeyPress(SDLK_BACKSPACE, KMOD_NONE, 1), kScale)).key, Key::Backspace);
}

TEST(EventTranslator, TextInputCarriesUtf8) {
  EventTranslator translator(kWindow);
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  event.text.windowID = kWindow;
  // A two-byte and a three-byte character, which must come through byte for byte.
  std::strcpy(event.text.text, "\xC3\xA9\xE0\xA4\x95");
  EXPECT_EQ(As<TextInput>(translator.Translate(event, kScale)).text, "\xC3\xA9\xE0\xA4\x95");
  // Ending the string at its first byte makes the text empty, and empty text gives no event.
  event.text.text[0] = '\0';
  EXPECT_FALSE(translator.Translate(event, kScale));
}

TEST(EventTranslator, WindowChangesAndQuit) {
  // Several SDL changes share one meaning here: a hidden window counts as minimized.
  const std::pair<Uint8, WindowChange> cases[] = {
      {SDL_WINDOWEVENT_SIZE_CHANGED, WindowChange::Resized},     {SDL_WINDOWEVENT_MINIMIZED, WindowChange::Minimized},
      {SDL_WINDOWEVENT_HIDDEN, WindowChange::Minimized},         {SDL_WINDOWEVENT_RESTORED, WindowChange::Restored},
      {SDL_WINDOWEVENT_FOCUS_GAINED, WindowChange::FocusGained}, {SDL_WINDOWEVENT_FOCUS_LOST, WindowChange::FocusLost},
      {SDL_WINDOWEVENT_EXPOSED, WindowChange::Exposed},          {SDL_WINDOWEVENT_CLOSE, WindowChange::CloseRequested},
  };
  EventTranslator translator(kWindow);
  for (const auto& [sdl, expected] : cases) {
    EXPECT_EQ(As<WindowEvent>(translator.Translate(WindowChangeEvent(sdl), kScale)).change, expected);
  }
  // SDL sends both events for a resize by the user, so translating this one as well would report
  // it twice.
  EXPECT_FALSE(translator.Translate(WindowChangeEvent(SDL_WINDOWEVENT_RESIZED), kScale))
      << "SIZE_CHANGED already reports every resize";
  // A quit event carries no window id and still has to arrive, as a request to close.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(As<WindowEvent>(translator.Translate(quit, kScale)).change, WindowChange::CloseRequested);
}

TEST(EventTranslator, IgnoresEventsOfAnotherWindow) {
  EventTranslator translator(kWindow);
  EXPECT_FALSE(translator.Translate(WindowChangeEvent(SDL_WINDOWEVENT_CLOSE, kWindow + 1), kScale));
  SDL_Event press = KeyPress(SDLK_ESCAPE);
  press.key.windowID = kWindow + 1;
  EXPECT_FALSE(translator.Translate(press, kScale));
}

}  // namespace
}  // namespace engine::window
