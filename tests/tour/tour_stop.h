#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace testing_support {
class StandInWorld;
}  // namespace testing_support

namespace tour {

// What a tap lands on: an object of the running game, looked up when the tap is made.
struct Target {
  std::string description;  // names it in the line that says why a tour stopped
  std::function<engine::GameObject*(engine::Runtime&)> find;
};

// An object of the main scene by its id.
Target ById(std::string_view id);
// The button at this index below a path of an object that stands at the scene's top (the outside
// parties' own dialogs are made there and carry no ids).
Target NthButton(std::string_view root, std::string_view path, std::size_t index);

// What must come after the tap.
struct Awaited {
  std::string name;  // a screen's name is also its picture's
  bool isScreen = true;
  std::function<bool(engine::Runtime&)> holds;

  // Only once this holds too.
  Awaited And(std::function<bool(engine::Runtime&)> also) const;
};

// The named screen is the one on top (see ScreenOnTop).
Awaited OnTop(std::string_view screen);
// An object of that name stands active at the top of the scene.
Awaited Appears(std::string_view root);

// One stop of the tour: tap this (or press back), wait for that, and photograph it once its
// animations have run.
struct Stop {
  std::optional<Target> tap;
  // Typed into the text field the tap lands on, when there is text.
  std::string typed;
  // What the services do before the tap, as other players' matches and purchases would.
  std::function<void(engine::Runtime&, testing_support::StandInWorld&)> meanwhile;
  bool back = false;
  Awaited await;
  bool save = false;
  // The picture's name where it is not the awaited one's, as for a screen seen twice.
  std::string picture;
  double settleSeconds = 0.6;
  // Game time the awaited screen may take; a wait of more than the usual runs undrawn.
  double patienceGameSeconds = 30;

  // Its picture is kept, as <name>.png.
  Stop Saved() const;
  // Its picture is kept under a name of its own.
  Stop SavedAs(std::string name) const;
  const std::string& PictureName() const { return picture.empty() ? await.name : picture; }
  // It is photographed after this long rather than the usual time.
  Stop SettledAfter(double seconds) const;
  // The game plays on for up to this much game time before it comes, with its window hidden, as
  // a player who puts the phone down while a match plays itself out.
  Stop PlayedFor(double gameSeconds) const;
  Stop Meanwhile(std::function<void(engine::Runtime&, testing_support::StandInWorld&)> services) const;
};

// Nothing is done: the game goes there by itself.
Stop Arrive(Awaited await);
Stop Tap(Target target, Awaited await);
// Taps the text field and types the text into it.
Stop Type(Target field, std::string text, Awaited await);
Stop Back(Awaited await);

}  // namespace tour
